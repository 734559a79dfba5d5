// The start window under the offscreen platform.
#include <QFontInfo>
#include <QMenuBar>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/data/startup.hpp"
#include "support/temp_folder.hpp"
#include "ui/season/mainmenu.hpp"

using namespace tolvane;

class TestMainMenu : public QObject {
  Q_OBJECT
 private slots:
  void fontsAreInstalled() {
    // Without fonts every text renders as boxes, yet Qt reports nothing wrong.
    QVERIFY2(!QFontInfo(QApplication::font()).family().isEmpty(), "install fonts-dejavu-core");
  }

  void startsOnAnEmptyProgramFolder() {
    test::TempFolder dir;
    auto state = std::make_unique<ProgramState>();
    state->setup.ProgramFolder = dir.path();
    InstallShippedFiles(dir.path());
    ui::MAINMENU window(*state);
    QVERIFY(window.RunStartup());
    QCOMPARE(window.windowTitle(), QString("Tolvane Football"));
    QVERIFY(std::filesystem::exists(dir.path() / "CITY"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QByteArray artifacts = qgetenv("ARTIFACT_DIR");
    if (!artifacts.isEmpty()) {
      std::filesystem::create_directories(artifacts.toStdString());
      QVERIFY(window.grab().save(QString::fromUtf8(artifacts) + "/mainmenu.png"));
    }
    window.close();
  }

  void foreignStadiumTableStops() {
    test::TempFolder dir;
    auto state = std::make_unique<ProgramState>();
    state->setup.ProgramFolder = dir.path();
    {
      std::ofstream(dir.path() / "FBPARKS") << std::string(130, 'x');
    }
    ui::MAINMENU window(*state);
    state->messages = &state->silentMessages;  // no modal box in a test
    QVERIFY(!window.RunStartup());
    QCOMPARE(state->silentMessages.shown.size(), size_t(1));
  }
};

QTEST_MAIN(TestMainMenu)
#include "test_mainmenu.moc"
