# The pictures and sounds the program ships, drawn and synthesised by make-media at build
# time. Paths are relative to the program folder (shipped files, installed there when
# missing) or to the art folder compiled into the windows.

# Program folder: field pictures, end zones and logos in TeamLogos, play-by-play sounds.
set(TOLVANE_SHIPPED_MEDIA
  TeamLogos/QVFGrassfield.JPG TeamLogos/QVFmudfield.JPG TeamLogos/QVFsnowfield.JPG
  TeamLogos/EndZoneLeft.bmp TeamLogos/EndZone.bmp TeamLogos/VerticalEndZone.jpg
  TeamLogos/Tolvane.jpg TeamLogos/QVFHELM3.WMF TeamLogos/QVFHELM4.WMF)
foreach(n 1 2 3 4 5)
  list(APPEND TOLVANE_SHIPPED_MEDIA "QVF tackle ${n}.wav" "QVF cheer ${n}.wav")
endforeach()
foreach(n 1 2 3 4 5 6 7 8)
  list(APPEND TOLVANE_SHIPPED_MEDIA "QVF block ${n}.wav")
endforeach()
foreach(n 1 2 3 4)
  list(APPEND TOLVANE_SHIPPED_MEDIA "QVF kick ${n}.wav")
endforeach()
foreach(n 1 2 3)
  list(APPEND TOLVANE_SHIPPED_MEDIA "QVF Referee Whistle ${n}.wav")
endforeach()
list(APPEND TOLVANE_SHIPPED_MEDIA "QVF block long 1.wav" "QVF block long 2.wav" "QVF pass 1.wav")

# Art of the windows themselves.
set(TOLVANE_ART
  icon.png coin.png card-football.png punt.png fieldgoal.png clock.png logo-placeholder.png
  menu-football.png menu-logo.png menu-goalpost.png menu-helmet.png menu-oldplayer.png
  signal-falsestart.png signal-interference.png signal-holding.png signal-illegalshift.png
  signal-tripping.png signal-offside.png signal-ineligiblereceiver.png signal-facemask.png
  signal-delay.png signal-passeroverline.png signal-intentionalgrounding.png
  signal-unsportsmanlike.png signal-roughingpasser.png signal-decline.png
  signal-touchdown.png signal-firstdown.png signal-personalfoul.png)
