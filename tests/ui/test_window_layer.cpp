// What every window is built on: the message service, the window host, pauses on a clock,
// twips and scaling, the fonts, plain-text tool tips, and the pictures and sounds made at
// build time with their fall-backs.
#include <QDialog>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/data/files.hpp"
#include "support/gui_suite.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_host.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_window_layer {

using namespace tolvane;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// A window that counts how often it was made.
struct Counted : QWidget {
  static inline int made = 0;
  explicit Counted(QWidget* parent) : QWidget(parent) { ++made; }
};

// The files the game reads by name from its program folder.
QStringList NamedMedia() {
  QStringList names = {"TeamLogos/QVFGrassfield.JPG", "TeamLogos/QVFmudfield.JPG", "TeamLogos/QVFsnowfield.JPG",
                       "TeamLogos/EndZoneLeft.bmp",   "TeamLogos/EndZone.bmp",     "TeamLogos/VerticalEndZone.jpg",
                       "TeamLogos/Tolvane.jpg",       "TeamLogos/QVFHELM3.WMF",    "TeamLogos/QVFHELM4.WMF"};
  for (int n = 1; n <= 5; ++n) names << QString("QVF tackle %1.wav").arg(n) << QString("QVF cheer %1.wav").arg(n);
  for (int n = 1; n <= 2; ++n) names << QString("QVF block long %1.wav").arg(n);
  for (int n = 1; n <= 8; ++n) names << QString("QVF block %1.wav").arg(n);
  for (int n = 1; n <= 4; ++n) names << QString("QVF kick %1.wav").arg(n);
  for (int n = 1; n <= 3; ++n) names << QString("QVF Referee Whistle %1.wav").arg(n);
  names << "QVF pass 1.wav";
  names.sort();
  return names;
}

// The art of the windows: the referee's signals, the coin and the other fixed pictures.
QStringList ArtTheWindowsUse() {
  return {"icon", "coin", "card-football", "punt", "fieldgoal", "clock", "logo-placeholder", "menu-football", "menu-logo",
          "menu-goalpost", "menu-helmet", "menu-oldplayer", "signal-falsestart", "signal-interference",
          "signal-holding", "signal-illegalshift", "signal-tripping", "signal-offside",
          "signal-ineligiblereceiver", "signal-facemask", "signal-delay", "signal-passeroverline",
          "signal-intentionalgrounding", "signal-unsportsmanlike", "signal-roughingpasser", "signal-decline",
          "signal-touchdown", "signal-firstdown", "signal-personalfoul"};
}

std::uint32_t Le32(const QByteArray& b, int at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(b[at + k]);
  return v;
}

}  // namespace

class TestWindowLayer : public QObject {
  Q_OBJECT
 private slots:
  void messagesAreScriptedAndPlain() {
    ui::MessageService messages;
    messages.SetScript([](const ui::MessageRequest& r) {
      return r.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    });
    QVERIFY(!messages.Ask("Disconnect from the internet?", "Disconnect from the internet?", MessageIcon::Critical));
    messages.MessageBox("Montr\xE9" "al", "Note", MessageIcon::Information);  // a league text
    QCOMPARE(messages.History().size(), std::size_t(2));
    QCOMPARE(messages.History()[0].icon, MessageIcon::Critical);
    QCOMPARE(messages.History()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(messages.History()[1].text, QString::fromUtf8("Montr\u00e9al"));
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Yes));
    QVERIFY(messages.AskYesNo("Overtime?", "OVERTIME", false));

    // Without a script a real box comes up, showing its text as typed.
    ui::MessageService real;
    QString seen;
    Qt::TextFormat format = Qt::RichText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      seen = box->text();
      format = box->textFormat();
      box->button(QMessageBox::Ok)->click();
    });
    real.Inform("<b>Bold</b> Team", "Note");
    QCOMPARE(seen, QString("<b>Bold</b> Team"));
    QCOMPARE(format, Qt::PlainText);
  }

  void toolTipsShowTheirTextAsTyped() {
    QLabel label;
    ui::SetPlainToolTip(&label, "<i>Smith</i> & Sons\nline 2");
    QTextDocument doc;
    doc.setHtml(label.toolTip());
    QCOMPARE(doc.toPlainText(), QString("<i>Smith</i> & Sons\nline 2"));
    QCOMPARE(ui::PlainToolTip(""), QString(""));
  }

  void hostOpensModalAndModelessWindows() {
    QWidget owner;
    ui::WindowHost host(&owner);
    Counted::made = 0;
    host.Register("LEADERFORM", [](QWidget* parent) { return new Counted(parent); });
    host.Register("BIGGAMEFORM", [](QWidget* parent) { return new Counted(parent); });
    host.Register("FBDIALOG", [](QWidget* parent) { return new QDialog(parent); });
    QVERIFY(!host.Has("TEAMMENU"));
    QVERIFY(host.Open("TEAMMENU", ui::Modality::Modal) == nullptr);

    // A modal window holds its caller until it is closed; the script closes it.
    int seenModal = 0;
    bool modalWhileUp = false;
    host.SetModalScript([&](QWidget* w) {
      ++seenModal;
      modalWhileUp = w->isVisible() && w->isWindow() && host.ModalOpen() && w->windowModality() != Qt::NonModal;
      w->close();
    });
    QWidget* kept = host.Open("LEADERFORM", ui::Modality::Modal);
    QVERIFY(kept != nullptr);
    QVERIFY(modalWhileUp);
    QVERIFY(!kept->isVisible());
    QCOMPARE(kept->objectName(), QString("LEADERFORM"));
    QCOMPARE(host.Open("LEADERFORM", ui::Modality::Modal), kept);  // kept: the same window again
    QCOMPARE(Counted::made, 1);
    // Released: made afresh at every opening.
    QVERIFY(host.Open("LEADERFORM", ui::Modality::Modal, ui::Lifetime::Released) == nullptr);
    QVERIFY(host.Open("LEADERFORM", ui::Modality::Modal, ui::Lifetime::Released) == nullptr);
    QCOMPARE(Counted::made, 3);
    // A dialog runs its own loop.
    QVERIFY(host.Open("FBDIALOG", ui::Modality::Modal) != nullptr);
    QCOMPARE(seenModal, 5);

    // Modeless: shown, and the caller goes on.
    QWidget* modeless = host.Open("BIGGAMEFORM", ui::Modality::Modeless);
    QVERIFY(modeless->isVisible());
    QCOMPARE(seenModal, 5);
    QCOMPARE(host.Openings().size(), std::size_t(6));
    QCOMPARE(host.Openings().back().form, QString("BIGGAMEFORM"));
    QCOMPARE(host.Openings().back().modality, ui::Modality::Modeless);
    // Loading makes a window without showing it.
    host.Register("REFEREE", [](QWidget* parent) { return new QWidget(parent); });
    QWidget* referee = host.Load("REFEREE");
    QVERIFY(referee != nullptr && !referee->isVisible());
    QCOMPARE(host.Find("REFEREE"), referee);
    modeless->close();
  }

  void pausesRunOnTheClockWithoutSpinning() {
    // The manual clock: pauses take no time, are counted, and move its time on.
    ui::ManualClock manual;
    ui::SetProgramClock(&manual);
    ui::WindowWaits waits;
    const auto start = manual.Now();
    waits.Pause(2.5);
    waits.Pause(0.0005);  // half a millisecond goes to the even neighbour: none
    waits.Pause(0.0015);
    QCOMPARE(manual.Pauses(), (std::vector<ui::Milliseconds>{2500ms, 0ms, 2ms}));
    QCOMPARE(manual.Now() - start, std::chrono::steady_clock::duration(2502ms));
    waits.Hourglass(true);
    QVERIFY(waits.HourglassShown());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    waits.Hourglass(false);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    ui::SetProgramClock(nullptr);

    // The real clock: timers and drawing go on during a pause, the clock is monotonic.
    ui::EventLoopClock real;
    bool timerServed = false;
    QTimer::singleShot(1, [&] { timerServed = true; });
    const auto before = real.Now();
    real.Pause(30ms);
    QVERIFY(timerServed);
    QVERIFY(real.Now() - before >= 30ms);
  }

  void twipsAndScaling() {
    struct Case {
      double twips;
      int pixels;
    };
    for (Case c : {Case{15, 1}, Case{22.5, 2}, Case{37.5, 2}, Case{0, 0}, Case{8300, 553}, Case{4000, 267},
                   Case{-999, -67}}) {
      QCOMPARE(ui::TwipsToPixels(c.twips), c.pixels);
    }
    QCOMPARE(ui::TwipsRect(1500, 300, 3000, 450), QRect(100, 20, 200, 30));

    // A form designed at 6000 x 4500 twips (400 x 300 pixels), then resized.
    QWidget form;
    form.resize(400, 300);
    form.show();
    ui::FormScaler scaler(&form, QSize(6000, 4500));
    QLabel label("Score", &form);
    label.setFont(ui::ArialFont(10));
    scaler.Place(&label, 1500, 1500, 3000, 750);
    QCOMPARE(label.geometry(), QRect(100, 100, 200, 50));
    form.resize(800, 450);
    QCOMPARE(label.geometry(), QRect(200, 150, 400, 75));
    QCOMPARE(label.font().pointSizeF(), 15.0);  // the smaller of the two scales
    form.resize(400, 300);
    QCOMPARE(label.geometry(), QRect(100, 100, 200, 50));
    QCOMPARE(label.font().pointSizeF(), 10.0);
  }

  void designedTypefacesHaveMetricCompatibleFonts() {
    QVERIFY2(!QFontInfo(QApplication::font()).family().isEmpty(), "install fonts-dejavu-core");
    QCOMPARE(QFontInfo(ui::ArialFont(9.75, true)).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(ui::CourierNewFont(9)).family(), QString("Liberation Mono"));
    QVERIFY(QFontInfo(ui::CourierNewFont(9)).fixedPitch());
  }

  void generatorsMakeEveryNamedPictureAndSound() {
    QCOMPARE(ui::ShippedMediaFiles(), NamedMedia());
    QStringList art = ArtTheWindowsUse();
    art.sort();
    QCOMPARE(ui::ArtNames(), art);
    for (const QString& name : ArtTheWindowsUse()) QVERIFY2(!ui::ArtPicture(name).isNull(), qPrintable(name));
    QVERIFY(ui::ArtPicture("no-such-picture").isNull());
    // The printed cards' stock football keeps its 84 x 75 pixels.
    QCOMPARE(ui::ArtPicture("card-football").size(), QSize(84, 75));

    test::TempFolder dir;
    QVERIFY(ui::InstallShippedMedia(dir.path()).isEmpty());
    for (const QString& name : NamedMedia()) {
      const fs::path file = dir.path() / name.toStdString();
      QVERIFY2(fs::exists(file), qPrintable(name));
      if (name.endsWith(".wav")) {
        QFile f(QString::fromStdString(file.string()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray wav = f.readAll();
        QVERIFY2(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ", qPrintable(name));
        QCOMPARE(Le32(wav, 4), std::uint32_t(wav.size() - 8));
        QVERIFY2(Le32(wav, 40) > 22050 / 10 * 2, qPrintable(name));  // at least a tenth of a second
        continue;
      }
      // Pictures are long enough to count, and read by their content (the helmets' names
      // say metafile, they hold PNG).
      const bool field = name.contains("field");
      QVERIFY2(ui::PictureFileLength(file) > (field ? ui::kFieldMinimumBytes : ui::kLogoMinimumBytes),
               qPrintable(name));
      const QPixmap picture = ui::LoadPictureFile(file, field ? ui::kFieldMinimumBytes : ui::kLogoMinimumBytes);
      QVERIFY2(!picture.isNull(), qPrintable(name));
      if (field) QCOMPARE(picture.width(), 1200);  // the whole 120-yard field, ten pixels a yard
    }

    // The user's own picture is never overwritten.
    const fs::path own = dir.path() / "TeamLogos" / "Tolvane.jpg";
    WriteWholeFile(own, std::string("mine"));
    QVERIFY(ui::InstallShippedMedia(dir.path()).isEmpty());
    QCOMPARE(ReadWholeFile(own).size(), std::size_t(4));

    // A contact sheet of every picture, for a look at them.
    QImage sheet(1220, 1500, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter p(&sheet);
    int x = 10, y = 10, rowHeight = 0;
    auto place = [&](const QPixmap& pm) {
      const QPixmap scaled = pm.width() > 600 ? pm.scaledToWidth(600, Qt::SmoothTransformation) : pm;
      if (x + scaled.width() > sheet.width()) x = 10, y += rowHeight + 10, rowHeight = 0;
      p.drawPixmap(x, y, scaled);
      x += scaled.width() + 10;
      rowHeight = std::max(rowHeight, scaled.height());
    };
    for (const QString& name : NamedMedia())
      if (!name.endsWith(".wav") && !name.endsWith("Tolvane.jpg"))
        place(ui::LoadPictureFile(dir.path() / name.toStdString(), 0));
    for (const QString& name : ArtTheWindowsUse()) place(ui::ArtPicture(name));
    p.end();
    QVERIFY(sheet.save(test::ScreenshotFolder() + "/pictures.png"));
  }

  void missingOrShortPicturesFallBack() {
    test::TempFolder dir;
    const QImage placeholder = ui::ArtPicture("logo-placeholder").toImage();
    // A logo shorter than 50 bytes, or missing, gives the placeholder.
    QCOMPARE(ui::LoadLogo(dir.path() / "none.jpg").toImage(), placeholder);
    WriteWholeFile(dir.path() / "short.jpg", std::string(49, 'x'));
    QCOMPARE(ui::LoadLogo(dir.path() / "short.jpg").toImage(), placeholder);
    // 50 bytes count, but a file that is no picture still falls back.
    WriteWholeFile(dir.path() / "junk.jpg", std::string(50, 'x'));
    QCOMPARE(ui::LoadLogo(dir.path() / "junk.jpg").toImage(), placeholder);

    // A field picture of 250 bytes or less is not read: the display keeps what it had.
    QVERIFY(ui::InstallShippedMedia(dir.path()).isEmpty());
    const fs::path grass = dir.path() / "TeamLogos" / "QVFGrassfield.JPG";
    QVERIFY(!ui::LoadPictureFile(grass, ui::kFieldMinimumBytes).isNull());
    const Bytes bytes = ReadWholeFile(grass);
    WriteWholeFile(grass, std::span<const Byte>(bytes.data(), 250));
    QVERIFY(ui::LoadPictureFile(grass, ui::kFieldMinimumBytes).isNull());
    QVERIFY(ui::LoadPictureFile(dir.path() / "gone.JPG", ui::kFieldMinimumBytes).isNull());
  }
};

TOLVANE_GUI_SUITE(TestWindowLayer)

}  // namespace gui_window_layer

#include "test_window_layer.moc"
