#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/aboutbox.h"
#include "app/board_table.h"
#include "app/boards.h"
#include "app/program.h"
#include "app/title.h"
#include "board_session.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/hotspots.h"
#include "boards/ring/ring_tables.h"
#include "boards/tesseract/tesseract_board.h"
#include "boards/triangle4d/triangle4d_tables.h"
#include "forms/headless_host.h"
#include "forms/numbers.h"
#include "shell/grid_numbers.h"
#include "shell/help.h"
#include "shell/other_games.h"

namespace {

using namespace forms;
using app::AboutBox;
using app::TitleWindow;

// Records the order in which windows come and go, and what the project-wide
// values were when each window loaded.
class RecordingHost : public HeadlessHost {
 public:
  std::vector<std::string> events;
  shell::Main* main = nullptr;
  void formLoaded(Form& f) override {
    events.push_back("load " + f.name() + (main && main->wallsize ? " wall " + std::to_string(*main->wallsize) : ""));
  }
  void formShown(Form& f) override { events.push_back("show " + f.name()); }
  void formUnloaded(Form& f) override { events.push_back("unload " + f.name()); }
};

class ProgramTest : public ::testing::Test {
 protected:
  RecordingHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};

  void SetUp() override {
    host.main = &program.main();
    host.setScreen(1280 * 15, 1024 * 15);
  }
  app::TitleWindow& splash() { return program.titleWindow(); }
  void startWithBlackPicture() { program.start(); }
};

// ---- the title window --------------------------------------------------------

TEST_F(ProgramTest, TheTitleNamesTheProgramAndSitsAboveTheCentre) {
  EXPECT_EQ(program.main().apptitle, "");
  program.start();
  EXPECT_EQ(program.main().apptitle, "Thwonk Plexor 2014 in 3D");
  EXPECT_EQ(splash().caption, "Thwonk Plexor 2014 in 3D");
  EXPECT_EQ(splash().width, 14865);
  EXPECT_EQ(splash().height, 8415);
  EXPECT_EQ(splash().left, 1280 * 15 / 2 - 14865 / 2);
  EXPECT_EQ(splash().top, static_cast<int>(1024 * 15 / 2.0 - 8415 / 2.0 - 300));
  EXPECT_TRUE(splash().visible());
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(ProgramTest, TheSplashStaysInsideASmallScreen) {
  host.setScreen(800 * 15, 500 * 15);
  program.start();
  EXPECT_EQ(splash().left, 0);
  EXPECT_EQ(splash().top, 0);
}

TEST_F(ProgramTest, TheFirstStepMovesEveryStarOutOfThePicture) {
  program.start();
  host.runFor(1);
  for (int i = 1; i <= app::TitleWindow::stars; ++i) {
    EXPECT_EQ(splash().stary[i], -106) << i;
    EXPECT_EQ(splash().starx[i], -73) << i;
  }
  EXPECT_EQ(host.randomDraws(), 0);
  // The second step renews all 30 in its vertical pass, two draws each.
  host.scriptRandom(std::vector<double>(60, 0.5));
  host.runFor(1);
  EXPECT_EQ(host.randomDraws(), 60);
  const int y = static_cast<int>(0.5 * 8410 + 1);  // 4206
  const int x = static_cast<int>(0.5 * 14900 + 1);
  EXPECT_EQ(splash().stary[1], y);
  // Renewed in the vertical pass, moved once by the horizontal pass.
  EXPECT_EQ(splash().starx[1], x + 113);  // 7451 - Int(-4499 / 40)
  EXPECT_EQ(splash().stary[30], y);
}

TEST_F(ProgramTest, StarsMoveAwayFromTheCentreLinesAtTheirSpeeds) {
  program.start();
  struct Case {
    int x, y, nextX, nextY;
  };
  const Case cases[] = {
      {2913, 4213, 2913, 4213},  // inside both still bands: stays put
      {2952, 4289, 2952, 4289},
      {2912, 4212, 2911, 4211},  // one twip outside: moves by one
      {2953, 4290, 2954, 4291},
      {8410, 5000, 8547, 5018},  // the horizontal speed jumps at 8411
      {8411, 5000, 8515, 5018},
      {14900, 8410, 15166, 8514},
  };
  for (const auto& c : cases) {
    splash().starx.fill(c.x);
    splash().stary.fill(c.y);
    rt.enter([&] { splash().moveStars(); });
    EXPECT_EQ(splash().starx[7], c.nextX) << c.x << "," << c.y;
    EXPECT_EQ(splash().stary[7], c.nextY) << c.x << "," << c.y;
  }
  EXPECT_EQ(host.randomDraws(), 0);
}

TEST_F(ProgramTest, StarsPastAnEdgeAreRenewedAtARandomPlace) {
  program.start();
  struct Case {
    int x, y;
    int draws;
  };
  // Out below or above renews in the vertical pass (then moves once more);
  // out left or right renews in the horizontal pass.
  const Case cases[] = {{5000, -1, 2}, {5000, 8411, 2}, {-1, 5000, 2}, {14901, 5000, 2}};
  for (const auto& c : cases) {
    splash().starx.fill(5000);
    splash().stary.fill(5000);
    splash().starx[3] = c.x;
    splash().stary[3] = c.y;
    const int before = host.randomDraws();
    host.scriptRandom({0.25, 0.75});
    rt.enter([&] { splash().moveStars(); });
    EXPECT_EQ(host.randomDraws() - before, c.draws);
    if (c.y < 0 || c.y > 8410) {
      EXPECT_EQ(splash().stary[3], 2103);                   // Int(0.25 * 8410 + 1)
      EXPECT_EQ(splash().starx[3], 11176 + 173);            // Int(0.75 * 14900 + 1), moved right
    } else {
      EXPECT_EQ(splash().stary[3], 2103 + 0);               // kept until the next step
      EXPECT_EQ(splash().starx[3], 11176);
    }
  }
}

TEST_F(ProgramTest, StarsShowOnlyOnBlackSkyAndWhiteUnderAStarIsErased) {
  program.start();
  PictureBox& picture = *splash().picture;
  // A grey planet where the next star will land, white where one stands.
  picture.canvas().setPixel(5052 / 15, 5018 / 15, colours::grey);
  picture.canvas().setPixel(3000 / 15, 3000 / 15, colours::white);
  splash().starx.fill(5000);
  splash().stary.fill(5000);
  splash().starx[2] = splash().stary[2] = 3000;
  rt.enter([&] { splash().moveStars(); });
  EXPECT_EQ(rt.point(picture, 3000, 3000), colours::black);  // erased
  EXPECT_EQ(rt.point(picture, 5052, 5018), colours::grey);   // not drawn over
  const int x2 = splash().starx[2], y2 = splash().stary[2];
  EXPECT_EQ(rt.point(picture, x2, y2), colours::white);  // star 2 drawn at its new place
}

TEST_F(ProgramTest, EveryRunShowsTheSameStars) {
  program.start();
  host.runFor(200);
  const auto xs = splash().starx;
  HeadlessHost other;
  Runtime rt2{other, app::programTitle};
  app::Program program2{rt2};
  program2.start();
  other.runFor(200);
  EXPECT_EQ(program2.titleWindow().starx, xs);
}

TEST_F(ProgramTest, TheCubeBoardOpensSixSecondsAfterTheTitleLoaded) {
  program.start();
  host.runFor(5999);
  EXPECT_TRUE(splash().loaded());
  EXPECT_FALSE(program.window(shell::WindowId::cube).loaded());
  host.runFor(1);
  EXPECT_FALSE(splash().loaded());
  Form& cube = program.window(shell::WindowId::cube);
  EXPECT_TRUE(cube.loaded());
  EXPECT_TRUE(cube.visible());
  EXPECT_EQ(cube.caption, "Thwonk Plexor 2014 in 3D  -  Plexor Ultra Squared and Ultra Thwonked");
  EXPECT_EQ(cube.width, 15300);
  EXPECT_EQ(cube.height, 10680);
  EXPECT_FALSE(rt.ended());
  // The title's timers went with it.
  const auto draws = host.randomDraws();
  host.runFor(10000);
  EXPECT_EQ(host.randomDraws(), draws);
}

TEST_F(ProgramTest, ClosingTheTitleBeforeTheLaunchEndsTheProgram) {
  program.start();
  host.runFor(2000);
  rt.closeWindow(splash());
  EXPECT_TRUE(rt.ended());
  host.runFor(10000);
  EXPECT_FALSE(program.window(shell::WindowId::cube).loaded());
}

// ---- switching ----------------------------------------------------------------

TEST_F(ProgramTest, SwitchingUnloadsThenStoresTheWallThenLoadsAndShows) {
  program.start();
  host.events.clear();
  rt.enter([&] { program.switchgame(splash(), shell::WindowId::cube, 2); });
  EXPECT_EQ(host.events, (std::vector<std::string>{"unload title", "load cube wall 2", "show cube"}));
  EXPECT_EQ(program.main().wallsize, 2);
  EXPECT_FALSE(rt.ended());
}

TEST_F(ProgramTest, TheCubeBoardsExitEndsTheProgram) {
  program.start();
  host.runFor(6000);
  auto& cube = static_cast<cube::CubeBoard&>(program.window(shell::WindowId::cube));
  EXPECT_EQ(cube.exitItem->shortcut, Shortcut::F9);
  rt.chooseMenu(*cube.exitItem);
  EXPECT_TRUE(rt.ended());
  EXPECT_EQ(host.endCount(), 1);
}

TEST(MainModule, NoOpponentIsEverAdded) { EXPECT_EQ(shell::Main::extraplayers(), 0); }

// ---- the about box --------------------------------------------------------------

class AboutTest : public ProgramTest {
 protected:
  AboutBox& box() { return program.aboutBox(); }
  void SetUp() override {
    ProgramTest::SetUp();
    program.start();
    host.runFor(6000);
    rt.enter([&] { program.showAbout(); });
  }
};

TEST_F(AboutTest, CaptionTitleAndPlace) {
  EXPECT_EQ(box().caption, "About Thwonk Plexor 2014 in 3D");
  for (int i : {0, 1}) {
    EXPECT_TRUE(box().titleLayers[i].visible);
    EXPECT_EQ(box().titleLayers[i].caption, "    Thwonk Plexor 2014 in 3D");
  }
  EXPECT_EQ(box().titleLayers[0].foreColour, colours::cyan);
  EXPECT_EQ(box().titleLayers[1].foreColour, colours::blue);
  EXPECT_EQ(box().texts[3].caption, "Version 1.0");
  EXPECT_EQ(box().texts[8].caption.rfind("\u00A9 ", 0), 0u);
  EXPECT_EQ(box().clientWidth(), 7065);
  EXPECT_EQ(box().clientHeight(), 2700);
  EXPECT_EQ(box().left, (1280 * 15 - box().width) / 2);
  EXPECT_EQ(box().top, (1024 * 15 - box().height) / 2);
}

TEST_F(AboutTest, StarsStartInsideTheField) {
  for (int i = 1; i <= AboutBox::stars; ++i) {
    EXPECT_GE(box().starx[i], 1);
    EXPECT_LE(box().starx[i], 5900);
    EXPECT_GE(box().stary[i], 1);
    EXPECT_LE(box().stary[i], 2600);
  }
}

TEST_F(AboutTest, TheLinkLightsUnderTheMouse) {
  Label& link = box().texts[7];
  auto over = [&](const Label& l) { rt.mouseMove(box(), l.left + l.width / 2, l.top + l.height / 2); };
  EXPECT_EQ(link.foreColour, 0xC0C000u);
  over(link);
  EXPECT_EQ(link.foreColour, 0xFFFF00u);
  rt.mouseMove(box(), 6000, 100);  // the black background: no change
  EXPECT_EQ(link.foreColour, 0xFFFF00u);
  over(box().texts[3]);
  EXPECT_EQ(link.foreColour, 0xC0C000u);
}

TEST_F(AboutTest, PressingTheLinkOpensTheHelpPageAndOtherLinesDoNothing) {
  host.existingFiles = {"/opt/thwonk/thwonk plexor help.htm"};
  rt.mouseDown(box(), box().texts[5].left + 10, box().texts[5].top + 10);
  EXPECT_TRUE(host.documents().empty());
  rt.mouseDown(box(), box().texts[7].left + 10, box().texts[7].top + 10, mouse::right);
  EXPECT_EQ(host.documents(), (std::vector<std::string>{"/opt/thwonk/thwonk plexor help.htm"}));
  EXPECT_TRUE(host.messages().empty());
  host.existingFiles.clear();  // a missing page: the help item's two boxes
  rt.mouseDown(box(), box().texts[7].left + 10, box().texts[7].top + 10);
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[1].title, "No help");
}

TEST_F(AboutTest, ShowingItAgainShowsTheSameBox) {
  const int draws = host.randomDraws();
  rt.enter([&] { program.showAbout(); });
  EXPECT_EQ(host.randomDraws(), draws);  // no second load
  EXPECT_TRUE(program.window(shell::WindowId::cube).loaded());
}

TEST_F(AboutTest, OkUnloadsTheBoxAndStopsTheStars) {
  rt.clickControl(*box().okButton);
  EXPECT_FALSE(box().loaded());
  const int draws = host.randomDraws();
  host.runFor(5000);
  EXPECT_EQ(host.randomDraws(), draws);
  EXPECT_TRUE(program.window(shell::WindowId::cube).loaded());
  EXPECT_FALSE(rt.ended());
}

TEST_F(AboutTest, AReloadedBoxStartsWithNoStarOnScreen) {
  host.runFor(100);
  rt.clickControl(*box().okButton);
  rt.enter([&] { program.showAbout(); });
  for (int i = 1; i <= AboutBox::stars; ++i) EXPECT_EQ(box().stardrawn[i], 1);
  // The first tick erases nothing: no black dash over a grey pixel.
  box().starx[1] = 2951;  // a still star, so it stays on the grey pixel
  box().stary[1] = 1251;
  box().canvas().setPixel(2951 / 15, 1251 / 15, colours::grey);
  host.runFor(1);
  EXPECT_EQ(rt.point(box(), 2951, 1251), colours::grey);
  EXPECT_EQ(box().stardrawn[1], 1);
}

TEST_F(AboutTest, StarsThatLeaveTheFieldComeBackAtRandom) {
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{100, -1}, Case{100, 2601}, Case{-1, 100}, Case{5901, 100}}) {
    box().starx.fill(2951);
    box().stary.fill(1251);
    box().starx[4] = c.x;
    box().stary[4] = c.y;
    const int draws = host.randomDraws();
    rt.enter([&] { box().moveStars(); });
    EXPECT_EQ(host.randomDraws() - draws, 2) << c.x << "," << c.y;
  }
}

// ---- help ---------------------------------------------------------------------

TEST(Help, LooksBesideTheProgramThenInTheCurrentDirectory) {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  host.setDirectories("/usr/share/thwonk-plexor", "/home/player");
  host.existingFiles = {"/home/player/thwonk plexor help.htm", "/usr/share/thwonk-plexor/thwonk plexor help.htm"};
  rt.enter([&] { shell::openHelp(rt); });
  host.existingFiles = {"/home/player/thwonk plexor help.htm"};
  rt.enter([&] { shell::openHelp(rt); });
  EXPECT_EQ(host.documents(), (std::vector<std::string>{"/usr/share/thwonk-plexor/thwonk plexor help.htm",
                                                         "/home/player/thwonk plexor help.htm"}));
  EXPECT_TRUE(host.messages().empty());
}

TEST(Help, AMissingPageShowsTheTwoBoxes) {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  host.setDirectories("/opt/thwonk", "/home/player");
  rt.enter([&] { shell::openHelp(rt); });
  EXPECT_TRUE(host.documents().empty());
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[0].text, "/home/player");
  EXPECT_EQ(host.messages()[0].title, "Thwonk Plexor 2014");
  EXPECT_EQ(host.messages()[1].title, "No help");
  EXPECT_EQ(host.messages()[1].text.rfind(
                "Thwonk plexor help.htm was not found in program directory. Check the Help file online at ", 0),
            0u);
}

// The page is there but the desktop would not open it: the player learns
// where it is, not that it is missing, from the help item and from the
// about box's link alike.
TEST(Help, APageTheDesktopWillNotOpenIsShownByItsPath) {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  host.setDirectories("/opt/thwonk", "/home/player");
  host.existingFiles = {"/home/player/thwonk plexor help.htm"};
  host.documentOpens = [](const std::string&) { return false; };
  rt.enter([&] { shell::openHelp(rt); });
  program.main().apptitle = TitleWindow::titleText;
  rt.enter([&] { program.showAbout(); });
  const Label& link = program.aboutBox().texts[AboutBox::helpLink];
  rt.mouseDown(program.aboutBox(), link.left + 10, link.top + 10);
  EXPECT_EQ(host.documents(), (std::vector<std::string>(2, "/home/player/thwonk plexor help.htm")));
  ASSERT_EQ(host.messages().size(), 2u);
  for (const MessageRecord& message : host.messages()) {
    EXPECT_NE(message.text.find("could not be opened"), std::string::npos) << message.text;
    EXPECT_NE(message.text.find("/home/player/thwonk plexor help.htm"), std::string::npos) << message.text;
    EXPECT_EQ(message.text.find("not found"), std::string::npos) << message.text;
  }
}

// The desktop's launcher started a viewer, and only once it exits does it
// tell that the viewer failed: the box comes then and names the page.
TEST(Help, AViewerThatFailsAfterStartingNamesThePage) {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  host.setDirectories("/opt/thwonk", "/home/player");
  host.existingFiles = {"/home/player/thwonk plexor help.htm"};
  rt.enter([&] { shell::openHelp(rt); });
  EXPECT_TRUE(host.messages().empty());
  host.failOpenedDocuments();
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text,
            "The help page could not be opened. You can open it by hand: /home/player/thwonk plexor help.htm");
}

// Viewers asked for before the failure box went up add nothing to it; one
// asked for behind the key that answered it, while the box's code is still
// under way, has a box of its own, and so does one that fails after it.
TEST(Help, AFailureBoxNamesThePageForTheViewersAskedForBeforeIt) {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  host.setDirectories("/opt/thwonk", "/home/player");
  host.existingFiles = {"/home/player/thwonk plexor help.htm"};
  for (int f1 = 0; f1 < 3; ++f1) rt.enter([&] { shell::openHelp(rt); });
  host.onMessageBox = [&](const MessageRecord&) {
    if (host.messages().size() > 1) return;
    host.failOpenedDocuments(1);  // the second viewer, asked for before the box
    rt.enter([&] { shell::openHelp(rt); });  // F1 behind the box's Return
    host.failOpenedDocuments(1);  // the third viewer, asked for before the box
    EXPECT_EQ(host.messages().size(), 1u);
    host.failOpenedDocuments(1);  // the fourth
  };
  host.failOpenedDocuments(1);
  EXPECT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.documents().size(), 4u);
  host.onMessageBox = nullptr;
  rt.enter([&] { shell::openHelp(rt); });
  host.failOpenedDocuments();
  ASSERT_EQ(host.messages().size(), 3u);
  for (const MessageRecord& message : host.messages())
    EXPECT_EQ(message.text,
              "The help page could not be opened. You can open it by hand: /home/player/thwonk plexor help.htm");
}

// ---- the table of boards -------------------------------------------------------

// A board joins the program by its folder and its row in the table of boards:
// every folder under src/boards/ has a row named for it, every row builds a
// window of the name it gives, and Other Games reaches every board.
TEST(TableOfBoards, EveryBoardFolderHasARowAndEveryRowBuildsItsWindow) {
  auto camelCase = [](const std::string& folder) {
    std::string name;
    for (std::size_t i = 0; i < folder.size(); ++i)
      if (folder[i] == '_' && i + 1 < folder.size())
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(folder[++i])));
      else
        name += folder[i];
    return name;
  };
  std::set<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(THWONK_BOARDS_FOLDER))
    if (entry.is_directory()) folders.insert(camelCase(entry.path().filename().string()));
  ASSERT_FALSE(folders.empty());

  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  std::set<std::string> names;
  std::set<shell::WindowId> ids;
  for (const shell::BoardRow& row : app::boards()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(names.insert(row.name).second) << "two rows of one name";
    EXPECT_TRUE(ids.insert(row.id).second) << "two rows of one id";
    EXPECT_FALSE(row.otherGames.empty());
    EXPECT_EQ(program.window(row.id).name(), row.name);
  }
  EXPECT_EQ(names, folders);
}

// Each board lays its numbers out at its first opening; an opening after
// that, other boards opened between, shows every number where the first
// opening put it.
TEST(TableOfBoards, EveryBoardOpenedAgainShowsItsNumbersWhereItsFirstOpeningPutThem) {
  using Places = std::map<std::string, std::pair<int, int>>;
  auto opened = [](shell::WindowId id) {
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    Form& board = program.window(id);
    rt.enter([&] { rt.load(board); });
    Places places;
    for (const auto& c : board.controls())
      if (c->kind() == ControlKind::Label) places[c->name() + "(" + std::to_string(c->index()) + ")"] = {c->left, c->top};
    return places;
  };
  shell::NumbersBeside::forgetLayouts();
  std::map<std::string, Places> first;
  for (const shell::BoardRow& row : app::boards()) first[row.name] = opened(row.id);
  ASSERT_GT(shell::NumbersBeside::layoutsKept(), 0U);
  const auto& rows = app::boards();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    SCOPED_TRACE(row->name);
    const Places again = opened(row->id);
    for (const auto& [name, at] : first[row->name])
      EXPECT_EQ(again.at(name), at) << name;
  }
}

// Every board: its help item is on F1 and opens the help page, and every
// live Other Games item opens its window.
class EveryBoard : public ::testing::TestWithParam<shell::WindowId> {};

MenuItem* itemNamed(const Form& form, const std::string& name) {
  for (const auto& item : form.menuItems())
    if (item->name() == name) return item.get();
  return nullptr;
}

TEST_P(EveryBoard, F1OpensTheHelpPage) {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  host.setDirectories("/opt/thwonk", "/home/player");
  host.existingFiles = {"/opt/thwonk/thwonk plexor help.htm"};
  Form& board = program.window(GetParam());
  program.main().apptitle = TitleWindow::titleText;
  rt.enter([&] { rt.show(board); });
  MenuItem* help = itemNamed(board, "helpItem");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->shortcut, Shortcut::F1);
  rt.chooseMenu(*help);
  EXPECT_EQ(host.documents(), (std::vector<std::string>{"/opt/thwonk/thwonk plexor help.htm"}));
}

// The item arrays of the Other Games groups, 2D, 3D and 4D.
const char* const otherGamesGroupItems[] = {"otherGames2DItems", "otherGames3DItems", "otherGames4DItems"};

TEST_P(EveryBoard, EveryOtherGamesItemOpensItsWindow) {
  const auto table = shell::gamelaunch(app::boards());
  for (std::size_t g = 0; g < table.size(); ++g)
    for (const auto& launch : table[g].items) {
      if (launch.target == GetParam()) continue;
      SCOPED_TRACE(launch.caption);
      HeadlessHost host;
      Runtime rt{host, app::programTitle};
      app::Program program{rt};
      Form& board = program.window(GetParam());
      program.main().apptitle = TitleWindow::titleText;
      rt.enter([&] { rt.show(board); });
      MenuItem* item = nullptr;
      // Some boards word their items their own way: the item is found by its place.
      for (const auto& m : board.menuItems())
        if (m->name() == otherGamesGroupItems[g] && m->index() == launch.index) item = m.get();
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->reachable());
      rt.chooseMenu(*item);
      EXPECT_EQ(rt.loadedForms(), std::vector<Form*>{&program.window(launch.target)});
      if (launch.wall) {
        EXPECT_EQ(program.main().wallsize, launch.wall);
      }
    }
}

// The program with a row ahead of the table's in each Other Games group, as
// a board added to the table would stand: its item comes first in its group.
class ProgramWithRowsAhead : public app::Program {
 public:
  using Program::Program;
  std::span<const shell::BoardRow> boards() const override { return rows_; }

 private:
  static std::vector<shell::BoardRow> rowsAhead() {
    using enum shell::BoardGroup;
    constexpr auto noWindow = static_cast<shell::WindowId>(-1);  // the new board is never opened
    const shell::BoardRow& model = app::boards().front();
    std::vector<shell::BoardRow> rows;
    for (const shell::BoardGroup group : {twoD, threeD, fourD})
      rows.push_back({noWindow, "newBoard", model.make, model.screenFaults, group,
                      {{20, "A new board"}}});
    rows.insert(rows.end(), app::boards().begin(), app::boards().end());
    return rows;
  }
  std::vector<shell::BoardRow> rows_ = rowsAhead();
};

// Each Other Games item of a board's window, by its item array and index:
// its caption, and whether it is the window's own (checked and disabled).
using OtherGamesItems = std::map<std::pair<std::string, int>, std::pair<std::string, bool>>;
OtherGamesItems otherGamesItems(app::Program& program, Runtime& rt, shell::WindowId id) {
  Form& board = program.window(id);
  rt.enter([&] { rt.show(board); });
  OtherGamesItems items;
  for (const auto& m : board.menuItems())
    if (std::ranges::find(otherGamesGroupItems, m->name()) != std::end(otherGamesGroupItems))
      items[{m->name(), m->index()}] = {m->caption, m->checked && !m->enabled};
  return items;
}

// A board that words an item its own way finds it by the board it opens: a
// row added ahead of the others renames no item and moves no check mark.
TEST_P(EveryBoard, ARowAddedAheadChangesNoOtherItem) {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  const OtherGamesItems expected = otherGamesItems(program, rt, GetParam());

  HeadlessHost aheadHost;
  Runtime aheadRt{aheadHost, app::programTitle};
  ProgramWithRowsAhead ahead{aheadRt};
  OtherGamesItems seen = otherGamesItems(ahead, aheadRt, GetParam());
  for (const char* items : otherGamesGroupItems) {
    const auto added = seen.find({items, 20});
    ASSERT_NE(added, seen.end()) << items;
    EXPECT_EQ(added->second, std::make_pair(std::string("A new board"), false));
    seen.erase(added);
  }
  EXPECT_EQ(seen, expected);
}

// Each board words its two About items and its network notice as its own
// menus do: the same words on every board would give one board an access
// key it lacks and another none where it has one. A notice the board's
// menus leave to the program only has to send the player to the keypad.
TEST(EveryBoardsMenus, TheAboutItemsAndTheNetworkNoticeAreTheBoardsOwn) {
  using enum shell::WindowId;
  const std::string pulled = "   This feature was pulled at the last minute due to lack of adequate testing.";
  struct Board {
    shell::WindowId id;
    const char* gameAbout;
    const char* helpAbout;
    std::optional<std::string> noticeOpens;  // none: no network items to choose
    std::string noticeHolds;
  };
  const Board boards[] = {
      {square, "&About...", "About...", std::nullopt, ""},
      {triangle, "&About...", "About...", "", "Keypad"},
      {largeSquare, "&About...", "About...", pulled,
       "Until then, if then happens, you can play online for now by using the Keypad feature (on the Menu bar) and "
       "saying or sending messages. The Keypad did / does form the basis for how to play online, only it was meant "
       "to be more automatic."},
      {house, "&About...", "About...", std::nullopt, ""},
      {wheel, "&About...", "About...", std::nullopt, ""},
      {cube, "&About...", "About...", "", "Keypad"},
      {wall, "&About,,,", "About...", "", "Keypad"},
      {tetrahedron, "&About...", "About...", pulled, "Keypad"},
      {tesseract, "About...", "About...", std::nullopt, ""},
      {triangle4d, "&About", "About...", pulled, "Keypad"},
      {ring, "&About...", "&About...", pulled,
       "you can play online for now by using the Keypad feature (on the Menu bar) and saying or sending messages."},
  };
  ASSERT_EQ(std::size(boards), app::boards().size());
  for (const Board& b : boards) {
    HeadlessHost host;
    Runtime rt{host, app::programTitle};
    app::Program program{rt};
    Form& board = program.window(b.id);
    SCOPED_TRACE(board.name());
    rt.enter([&] { rt.show(board); });
    host.runFor(15000);  // the openings that hold the menus
    for (const auto& [name, caption] : {std::pair{"aboutItem", b.gameAbout}, std::pair{"helpAboutItem", b.helpAbout}}) {
      const MenuItem* about = itemNamed(board, name);
      ASSERT_NE(about, nullptr) << name;
      EXPECT_EQ(about->caption, caption) << name;
    }
    for (const char* name : {"serverModeItem", "clientModeItem"}) {
      MenuItem* item = itemNamed(board, name);
      if (!b.noticeOpens) {
        EXPECT_TRUE(item == nullptr || !item->reachable()) << name;
        continue;
      }
      ASSERT_NE(item, nullptr) << name;
      host.clearMessages();
      rt.chooseMenu(*item);
      ASSERT_EQ(host.messages().size(), 1u) << name;
      const std::string& text = host.messages()[0].text;
      EXPECT_TRUE(text.starts_with(*b.noticeOpens)) << text;
      EXPECT_NE(text.find(b.noticeHolds), std::string::npos) << text;
    }
  }
}

// A board shown as the title's launcher shows it, on a host of its own.
struct ShownBoard {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Form& board;

  explicit ShownBoard(shell::WindowId id) : board(program.window(id)) {
    program.main().apptitle = TitleWindow::titleText;
    rt.enter([&] { rt.show(board); });
  }
};

// New game shows its window again, as the house, the triangle and the 4D
// triangle do: the board comes to the front over the about box it showed,
// by its menu item (F5) and by its button, and stays where the player put
// it, partly off the screen too.
TEST(NewGame, BringsTheBoardToTheFrontOverTheAboutBox) {
  for (const shell::WindowId id : {shell::WindowId::house, shell::WindowId::triangle, shell::WindowId::triangle4d}) {
    ShownBoard shown(id);
    auto& [host, rt, program, board] = shown;
    SCOPED_TRACE(board.name());
    std::vector<std::function<void()>> newGames{[&] { rt.chooseMenu(*itemNamed(board, "newGameItem")); }};
    for (const auto& c : board.controls())
      if (c->name() == "newGameButton")
        newGames.push_back([&rt, &c] { rt.clickControl(*c); });
    for (const auto& newGame : newGames) {
      rt.chooseMenu(*itemNamed(board, "aboutItem"));
      ASSERT_EQ(host.shownForms().back(), &program.aboutBox());
      board.left = -6000;
      board.top = host.screenHeight() - board.height / 2;
      const int left = board.left, top = board.top;
      newGame();
      EXPECT_EQ(host.shownForms().back(), &board);
      EXPECT_EQ(board.left, left);
      EXPECT_EQ(board.top, top);
    }
    EXPECT_EQ(newGames.size(), 2u);
  }
}

std::vector<shell::WindowId> everyBoard() {
  std::vector<shell::WindowId> ids;
  for (const shell::BoardRow& row : app::boards()) ids.push_back(row.id);
  return ids;
}

INSTANTIATE_TEST_SUITE_P(Boards, EveryBoard, ::testing::ValuesIn(everyBoard()));

// ---- the keypad on every board that has one ----------------------------------------------

// A number typed and entered while a move and the computer's answer are
// under way plays nothing: it stays in the box, selected, at once where the
// move's pause processes events and as soon as it ends where it holds them.
// The player's next Enter plays it, and the next digit typed replaces it
// ("52" then "5" must not make 525). Nothing plays by itself.
TEST(EveryKeypad, ANumberEnteredWhileTheBoardMovesStaysSelectedForTheNextEnter) {
  // The boards whose class holds a keypad; no other window shows a keypad's entry.
  std::vector<shell::WindowId> keypadBoards;
  app::forEachBoardClass([&]<class Board>(shell::WindowId id) {
    if constexpr (requires(Board & board) { board.keypad; }) {
      keypadBoards.push_back(id);
    } else {
      HeadlessHost host;
      Runtime rt{host, app::programTitle};
      app::Program program{rt};
      Form& board = program.window(id);
      rt.enter([&] { rt.show(board); });
      for (const auto& c : board.controls()) EXPECT_NE(c->name(), "keypadEntry") << board.name();
    }
  });
  ASSERT_FALSE(keypadBoards.empty());
  for (const shell::WindowId id : keypadBoards) {
    ShownBoard shown(id);
    auto& [host, rt, program, board] = shown;
    SCOPED_TRACE(board.name());
    host.runFor(15000);  // the openings
    MenuItem* firstGame = nullptr;
    for (const auto& item : board.menuItems())
      if (!firstGame && item->name() == "gameItems" && item->reachable() && !item->isSeparator())
        firstGame = item.get();
    ASSERT_NE(firstGame, nullptr);
    rt.chooseMenu(*firstGame);
    rt.chooseMenu(*itemNamed(board, "showKeypadItem"));
    TextBox* entry = nullptr;
    for (const auto& c : board.controls())
      if (c->name() == "keypadEntry") entry = static_cast<TextBox*>(c.get());
    ASSERT_NE(entry, nullptr);
    // Typed as into a text box: over a selected text, in its place.
    auto typeAndEnter = [&](const std::string& digits) {
      rt.focusControl(*entry);
      if (!digits.empty()) rt.textEdited(*entry, entry->textSelected ? digits : entry->text + digits);
      rt.keyDown(board, keys::enter);
    };
    // Typed at the start of the move's first pause.
    bool typedDuringTheMove = false;
    auto typeDuringTheMove = [&](const std::string& digits) {
      typedDuringTheMove = false;
      host.after(1, [&, digits] {
        if (!rt.pausing()) return;
        typedDuringTheMove = true;
        typeAndEnter(digits);
      });
    };
    typeDuringTheMove("3");
    typeAndEnter("1");
    ASSERT_TRUE(typedDuringTheMove);
    EXPECT_EQ(entry->text, "3");
    EXPECT_TRUE(entry->textSelected);
    std::size_t pauses = host.pauses().size();
    host.runFor(5000);
    EXPECT_EQ(host.pauses().size(), pauses) << "played by itself";
    typeDuringTheMove("52");
    typeAndEnter("");
    EXPECT_GT(host.pauses().size(), pauses) << "3 was not played";
    ASSERT_TRUE(typedDuringTheMove);
    EXPECT_EQ(entry->text, "52");
    // Played, maybe without a pause where it makes a box: neither kept nor refused.
    const std::size_t boxes = host.messages().size();
    typeAndEnter("5");
    EXPECT_EQ(entry->text, "") << "5 was not played";
    EXPECT_EQ(host.messages().size(), boxes) << "5 was refused";
  }
}

// ---- the keypad beside a results panel ------------------------------------------------------

// A board with a keypad and a results panel, in a program of its own.
template <class Board>
struct PanelAndKeypad {
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Board& board;

  explicit PanelAndKeypad(shell::WindowId id) : board(static_cast<Board&>(program.window(id))) {
    host.onMessageBox = [](const MessageRecord&) {};
    program.main().apptitle = TitleWindow::titleText;
    rt.enter([&] { rt.show(board); });
    settle();  // the opening
  }
  // Long enough for any move, the computer's answer and its pauses.
  void settle() { host.runFor(20000); }
  void choose(MenuItem& item) {
    rt.chooseMenu(item);
    settle();
  }
  void click(Control& c) {
    rt.clickControl(c);
    settle();
  }
  void type(int number) {
    rt.focusControl(*board.keypad.entry);
    rt.textEdited(*board.keypad.entry, numText(number));
    rt.keyDown(board, keys::enter);
    settle();
  }

  bool panelOpen() const {
    if constexpr (requires { board.closeScorePanelButton; })
      return board.closeScorePanelButton->shownOnScreen();
    else
      return board.scorePanel->visible;
  }
  bool keypadShown() const {
    return board.keypad.entry->shownOnScreen() && board.keypad.enterButton->shownOnScreen() &&
           board.keypad.digits[7].shownOnScreen();
  }
  bool gameOver() const { return board.gameOverWords[0].visible; }
  // What the board shows of its game: every figure, line and number on
  // screen, the view's name among them.
  std::map<std::string, std::string> look() const {
    std::map<std::string, std::string> shown;
    for (const auto& c : board.controls()) {
      std::ostringstream out;
      if (!dynamic_cast<const Label*>(c.get()) && !dynamic_cast<const Shape*>(c.get()) &&
          !dynamic_cast<const Line*>(c.get()))
        continue;
      if (!c->shownOnScreen())
        out << "hidden";
      else if (const auto* l = dynamic_cast<const Label*>(c.get()))
        out << "\"" << l->caption << "\" " << l->foreColour;
      else if (const auto* s = dynamic_cast<const Shape*>(c.get()))
        out << s->fillColour << " " << s->borderColour << " " << s->borderWidth;
      else if (const auto* line = dynamic_cast<const Line*>(c.get()))
        out << line->borderColour << " " << line->borderWidth;
      shown[c->name() + "(" + std::to_string(c->index()) + ")"] = out.str();
    }
    return shown;
  }
  int view() const {
    if constexpr (requires { board.view; })
      return board.view;
    else
      return 0;
  }
  // A move: the first number typed, or place clicked where the keypad is
  // away, that changes the board.
  bool playAMove() {
    for (int number = 1; number <= 120 && keypadShown(); ++number) {
      const auto before = look();
      type(number);
      if (look() != before) return true;
    }
    for (Control* target : moveTargets(board)) {
      const auto before = look();
      clickTarget(rt, board, *target);
      settle();
      if (look() != before) return true;
    }
    return false;
  }
};

// What changed between two looks.
std::string changes(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string out;
  for (const auto& [control, shown] : after)
    if (before.at(control) != shown) out += control + ": " + before.at(control) + " -> " + shown + "; ";
  return out;
}

// How the player came to have the keypad: by its item (F12), or by
// choosing two players where that shows it.
enum class KeypadOpener { item, twoPlayers };
const char* nameOf(KeypadOpener opener) { return opener == KeypadOpener::item ? "by its item" : "by two players"; }

// The games a board offers, by their items.
template <class Board>
std::vector<int> offeredGames(shell::WindowId id) {
  PanelAndKeypad<Board> s(id);
  std::vector<int> games;
  for (int i : s.board.gameItems.indices())
    if (s.board.gameItems[i].reachable() && !s.board.gameItems[i].isSeparator()) games.push_back(i);
  return games;
}

// The board in `game` with the keypad the player opened, turned where
// `turn` asks and the board turns; false where that opener shows no keypad
// of its own on this board.
template <class Board>
bool openKeypad(PanelAndKeypad<Board>& s, int game, KeypadOpener opener, bool turn) {
  Board& b = s.board;
  s.choose(b.gameItems[game]);
  if (opener == KeypadOpener::twoPlayers) s.choose(b.playerItems[1]);
  s.choose(*b.newGameItem);
  if (opener == KeypadOpener::twoPlayers && (!s.keypadShown() || b.showKeypadItem->checked)) return false;
  if constexpr (requires { b.viewButtons; })
    if (turn && b.viewButtons[1].shownOnScreen()) s.click(b.viewButtons[1]);
  if (opener == KeypadOpener::item && !b.showKeypadItem->checked) s.choose(*b.showKeypadItem);
  EXPECT_TRUE(s.keypadShown());
  return true;
}

// Runs `each` for every game of every board with a keypad and a keypad
// item, once for each way the player opens the keypad.
template <class Each>
void forEveryGameOfEveryKeypad(Each&& each) {
  app::forEachBoardClass([&]<class Board>(shell::WindowId id) {
    if constexpr (requires(Board & b) {
                    b.keypad;
                    b.showKeypadItem;
                    b.gameItems;
                  }) {
      for (const int game : offeredGames<Board>(id))
        for (const KeypadOpener opener : {KeypadOpener::item, KeypadOpener::twoPlayers})
          each.template operator()<Board>(id, game, opener);
    }
  });
}

enum class PanelCloser { button, item, nextMove };
const char* nameOf(PanelCloser closer) {
  return closer == PanelCloser::button ? "the panel's own button"
         : closer == PanelCloser::item ? "F12"
                                       : "the next move";
}

// One game, one opener, one way to close the panel; false where the route
// does not arise on the board.
template <class Board>
bool panelMidGame(shell::WindowId id, int game, KeypadOpener opener, PanelCloser closer) {
  PanelAndKeypad<Board> s(id);
  Board& b = s.board;
  SCOPED_TRACE(b.name() + ", " + b.gameItems[game].caption + ", " + nameOf(opener) + ", " + nameOf(closer));
  if (!openKeypad(s, game, opener, true)) return false;
  EXPECT_TRUE(s.playAMove());
  if (s.gameOver() || !s.keypadShown()) {
    ADD_FAILURE() << "no game under way with the keypad open";
    return false;
  }
  const bool itemChecked = b.showKeypadItem->checked;
  const auto before = s.look();
  const int view = s.view();

  s.click(*b.openScorePanelButton);
  EXPECT_TRUE(s.panelOpen());
  EXPECT_FALSE(s.keypadShown());
  switch (closer) {
    case PanelCloser::button: s.click(*b.closeScorePanelButton); break;
    case PanelCloser::item: s.choose(*b.showKeypadItem); break;
    case PanelCloser::nextMove:
      EXPECT_TRUE(s.playAMove());
      if (s.panelOpen()) return false;  // the board keeps its panel through a move
      break;
  }
  EXPECT_FALSE(s.panelOpen());
  EXPECT_TRUE(s.keypadShown());
  EXPECT_EQ(b.showKeypadItem->checked, closer == PanelCloser::item || itemChecked);
  EXPECT_EQ(b.focus(), b.keypad.entry.pointer());
  EXPECT_EQ(s.view(), view);
  if (closer != PanelCloser::nextMove) {
    EXPECT_EQ(changes(before, s.look()), "");
  }

  const bool itemNow = b.showKeypadItem->checked;
  s.click(*b.openScorePanelButton);
  EXPECT_TRUE(s.panelOpen());
  s.rt.textEdited(*b.keypad.entry, "12");
  s.choose(*b.newGameItem);
  EXPECT_FALSE(s.panelOpen()) << "after New game";
  EXPECT_TRUE(s.keypadShown()) << "after New game";
  EXPECT_EQ(b.keypad.entry->text, "");
  EXPECT_EQ(b.showKeypadItem->checked, itemNow);
  EXPECT_EQ(b.focus(), b.keypad.entry.pointer());
  return true;
}

// Mid-game, in every game of every board whose results panel opens where
// its keypad stands, a keypad the player opened by its item or by choosing
// two players gives way to the panel and comes back as the panel closes,
// by its button, by F12 or by the next move, its item as it was (F12 makes
// it the item's), with the keyboard in its box; the board stays in the view
// it was turned to, every number and colour where it was. Opened again and
// then New game: the panel closes and the keypad is back, empty.
TEST(EveryKeypad, AResultsPanelMidGameGivesBackTheKeypadItClosedAndTurnsNothing) {
  int runs = 0;
  forEveryGameOfEveryKeypad([&]<class Board>(shell::WindowId id, int game, KeypadOpener opener) {
    if constexpr (requires(Board & b) {
                    b.openScorePanelButton;
                    b.closeScorePanelButton;
                  }) {
      for (const PanelCloser closer : {PanelCloser::button, PanelCloser::item, PanelCloser::nextMove})
        runs += panelMidGame<Board>(id, game, opener, closer);
    }
  });
  EXPECT_GT(runs, 0);
}

// One game played to its end with the keypad the player opened.
template <class Board>
bool keypadAfterTheResults(shell::WindowId id, int game, KeypadOpener opener) {
  PanelAndKeypad<Board> s(id);
  Board& b = s.board;
  SCOPED_TRACE(b.name() + ", " + b.gameItems[game].caption + ", " + nameOf(opener));
  if (!openKeypad(s, game, opener, false)) return false;
  const bool itemChecked = b.showKeypadItem->checked;
  for (int number = 1; number <= 400 && !s.gameOver(); ++number) s.type(number);
  if (!s.gameOver()) {
    ADD_FAILURE() << "the game does not end";
    return false;
  }
  EXPECT_FALSE(s.keypadShown());
  EXPECT_EQ(b.showKeypadItem->checked, itemChecked);
  s.choose(*b.newGameItem);
  EXPECT_TRUE(s.keypadShown());
  EXPECT_EQ(b.keypad.entry->text, "");
  EXPECT_EQ(b.showKeypadItem->checked, itemChecked);
  EXPECT_EQ(b.focus(), b.keypad.entry.pointer());
  if constexpr (requires { b.closeScorePanelButton; }) {
    EXPECT_FALSE(s.panelOpen());
  }
  return true;
}

// At a game's end the keypad the player opened, by its item or with two
// players, hides for the results with its item as it was; New game brings
// it back, empty, with the keyboard in its box, and the panel gives way
// where it would cover it. Every game of every board with a keypad.
TEST(EveryKeypad, NewGameAfterTheResultsBringsBackTheKeypadThePlayerOpened) {
  int runs = 0;
  forEveryGameOfEveryKeypad([&]<class Board>(shell::WindowId id, int game, KeypadOpener opener) {
    runs += keypadAfterTheResults<Board>(id, game, opener);
  });
  EXPECT_GT(runs, 0);
}

// A menu choice that changes the board's game: a game of the Games Menu,
// or a board size, which chooses a game of its own.
template <class Board>
struct GameChange {
  Array<MenuItem> Board::*items;
  int index;
  MenuItem& of(Board& b) const { return (b.*items)[index]; }
};

template <class Board>
std::vector<GameChange<Board>> gameChanges(shell::WindowId id) {
  std::vector<GameChange<Board>> changes;
  for (const int game : offeredGames<Board>(id)) changes.push_back({&Board::gameItems, game});
  if constexpr (requires { &Board::boardSizeItems; }) {
    PanelAndKeypad<Board> s(id);
    for (int i : s.board.boardSizeItems.indices())
      if (s.board.boardSizeItems[i].reachable()) changes.push_back({&Board::boardSizeItems, i});
  }
  return changes;
}

// The board in `game` with the keypad the player opened, before the first
// move, where `change` is open: the computer's opening greys it, and then
// the next New game, Blue's, opens it.
template <class Board>
bool openKeypadBeforeAChange(PanelAndKeypad<Board>& s, int game, KeypadOpener opener, const GameChange<Board>& change) {
  if (!openKeypad(s, game, opener, false)) return false;
  if (!change.of(s.board).reachable()) s.choose(*s.board.newGameItem);
  return change.of(s.board).reachable() && s.keypadShown();
}

// One game with the keypad the player opened, then `change`; where the
// change closes that keypad, the change made while the results panel has
// closed it closes it all the same. Returns the runs through the panel.
template <class Board>
int gameChangeAfterTheResults(shell::WindowId id, int game, KeypadOpener opener, const GameChange<Board>& change) {
  PanelAndKeypad<Board> plain(id);
  if (!openKeypadBeforeAChange(plain, game, opener, change)) return 0;
  plain.choose(change.of(plain.board));
  if (plain.keypadShown()) return 0;  // the board keeps its keypad through this change
  SCOPED_TRACE(plain.board.name() + ", " + plain.board.gameItems[game].caption + ", " + nameOf(opener) + ", then " +
               change.of(plain.board).caption);
  const auto changed = plain.look();
  const bool itemChanged = plain.board.showKeypadItem->checked;
  plain.choose(*plain.board.newGameItem);
  EXPECT_FALSE(plain.keypadShown()) << "New game after the change";

  int runs = 0;
  if constexpr (requires(Board & b) {
                  b.openScorePanelButton;
                  b.closeScorePanelButton;
                }) {
    for (const bool panelClosedFirst : {true, false}) {
      PanelAndKeypad<Board> s(id);
      Board& b = s.board;
      openKeypadBeforeAChange(s, game, opener, change);
      s.click(*b.openScorePanelButton);
      EXPECT_FALSE(s.keypadShown());
      s.choose(change.of(b));
      if (panelClosedFirst) {
        if (s.panelOpen()) s.click(*b.closeScorePanelButton);
        EXPECT_FALSE(s.keypadShown()) << "the panel closed after the change";
        EXPECT_EQ(b.showKeypadItem->checked, itemChanged);
        EXPECT_EQ(changes(changed, s.look()), "");
      }
      s.choose(*b.newGameItem);
      EXPECT_FALSE(s.keypadShown()) << "New game after the change"
                                    << (panelClosedFirst ? ", the panel closed" : ", the panel open");
      EXPECT_EQ(b.showKeypadItem->checked, itemChanged);
      ++runs;
    }
  }
  return runs;
}

// A change of game that closes the keypad the player opened closes the one
// the results panel closed too: neither the panel, closing, nor New game
// gives it back, nor its grid or circle numbers. Every game of every board
// with a keypad, to every game and board size it offers.
TEST(EveryKeypad, AGameChangeThatClosesTheKeypadClosesTheOneTheResultsPanelClosed) {
  int runs = 0;
  forEveryGameOfEveryKeypad([&]<class Board>(shell::WindowId id, int game, KeypadOpener opener) {
    for (const GameChange<Board>& change : gameChanges<Board>(id))
      runs += gameChangeAfterTheResults<Board>(id, game, opener, change);
  });
  EXPECT_GT(runs, 0);
}
// ---- the help page against the program -------------------------------------------------------

// A text the help page quotes as the program's own, in a "say" span of the
// section it stands in.
struct HelpQuote {
  std::string section, text;
};

std::string fromHtml(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::strlen(entity), character);
  return text;
}

std::string helpPage() {
  std::ifstream file(THWONK_HELP_PAGE);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<HelpQuote> helpQuotes() {
  const std::string page = helpPage();
  const std::regex marks(R"re(<h2 id="([^"]+)"|<span class="say">([\s\S]*?)</span>)re");
  std::vector<HelpQuote> quotes;
  std::string section;
  for (auto m = std::sregex_iterator(page.begin(), page.end(), marks); m != std::sregex_iterator(); ++m) {
    if ((*m)[1].matched)
      section = (*m)[1];
    else
      quotes.push_back({section, fromHtml((*m)[2])});
  }
  return quotes;
}

// One board open in a run of the program, and every text the player is shown
// on it: the captions of the shown controls (a list's rows whole and cell by
// cell, as its tab stops set them), the shown menu items without the '&' of
// an access key, and the message boxes; gathered after every step of a tour
// and as every pause starts and ends.
class Tour {
 public:
  HeadlessHost host;
  Runtime rt{host, app::programTitle};
  app::Program program{rt};
  Form& board;
  std::set<std::string> shown;

  explicit Tour(shell::WindowId id) : board(program.window(id)) {
    host.onPause = [this](bool) { look(); };
    host.onMessageBox = [this](const MessageRecord& box) { shown.insert(box.text); };
    program.main().apptitle = TitleWindow::titleText;
    rt.enter([&] { rt.show(board); });
    look();
    wait(13000);  // past the openings
  }

  void look() {
    for (const Form* form : rt.loadedForms()) {
      for (const auto& c : form->controls()) {
        if (!c->shownOnScreen()) continue;
        switch (c->kind()) {
          case ControlKind::Label: see(static_cast<const Label&>(*c).caption); break;
          case ControlKind::CommandButton: see(static_cast<const CommandButton&>(*c).caption); break;
          case ControlKind::CheckBox: see(static_cast<const CheckBox&>(*c).caption); break;
          case ControlKind::OptionButton: see(static_cast<const OptionButton&>(*c).caption); break;
          case ControlKind::Frame: see(static_cast<const Frame&>(*c).caption); break;
          case ControlKind::TextBox: see(static_cast<const TextBox&>(*c).text); break;
          case ControlKind::ListBox:
            for (const std::string& row : static_cast<const ListBox&>(*c).items()) {
              see(row);
              std::stringstream cells(row);
              for (std::string cell; std::getline(cells, cell, '\t');) see(cell);
            }
            break;
          default: break;
        }
      }
      for (const auto& item : form->menuItems()) {
        bool itemShown = !item->isSeparator();
        for (const MenuItem* m = item.get(); m; m = m->parent()) itemShown = itemShown && m->visible;
        if (!itemShown) continue;
        std::string caption = item->caption;
        std::erase(caption, '&');
        see(caption);
      }
    }
  }

  MenuItem& item(const std::string& name, int index = -1) {
    for (const auto& m : board.menuItems())
      if (m->name() == name && (index < 0 || m->index() == index)) return *m;
    throw std::logic_error(board.name() + " has no menu item " + name + " " + std::to_string(index));
  }
  void choose(const std::string& name, int index = -1) {
    step([&] { rt.chooseMenu(item(name, index)); });
  }
  void newGame() { choose("newGameItem"); }
  // An item that the game in progress greys is chosen after a New game.
  void chooseBetweenGames(const std::string& name, int index = -1) {
    for (int i = 0; i < 3 && !item(name, index).reachable(); ++i) newGame();
    choose(name, index);
  }
  void players(int count) {
    std::vector<int> indices;
    for (const auto& m : board.menuItems())
      if (m->name() == "playerItems" && m->visible) indices.push_back(m->index());
    chooseBetweenGames("playerItems", count == 1 ? indices.front() : indices.back());
  }
  void click(const Control& c) {
    int x = 0, y = 0, w = 0, h = 0;
    rt.bounds(c, x, y, w, h);
    step([&] { rt.click(board, x + w / 2, y + h / 2); });
  }
  void clickLine(const Line& stroke) {
    step([&] { rt.click(board, (stroke.x1 + stroke.x2) / 2, (stroke.y1 + stroke.y2) / 2); });
  }
  // A number typed on the keypad, opened first where it is closed.
  void type(int number) {
    auto& entry = static_cast<TextBox&>(control("keypadEntry"));
    if (!entry.shownOnScreen()) choose("showKeypadItem");
    step([&] {
      rt.focusControl(entry);
      rt.textEdited(entry, numText(number));
      rt.keyDown(board, keys::enter);
    });
  }
  bool over() {
    for (const auto& c : board.controls())
      if (c->name() == "gameOverWords" && c->shownOnScreen()) return true;
    return false;
  }
  // Every number from 1 to `last` typed in turn, round after round, until
  // the game is over.
  void typeUntilOver(int last) {
    for (int round = 0; round < 4 && !over(); ++round)
      for (int number = 1; number <= last && !over(); ++number) type(number);
  }
  void step(const std::function<void()>& input) {
    input();
    look();
  }
  void wait(int ms) {
    step([&] { host.runFor(ms); });
  }

 private:
  void see(const std::string& text) {
    if (!text.empty()) shown.insert(text);
  }
  Control& control(const std::string& name) {
    for (const auto& c : board.controls())
      if (c->name() == name) return *c;
    throw std::logic_error(board.name() + " has no control " + name);
  }
};

// Each board's tour shows what its section of the help quotes, played as a
// player would where a short game reaches it and set up where it does not.
void tourSquare(Tour& t) {
  using square::SquareBoard;
  auto& b = static_cast<SquareBoard&>(t.board);
  t.players(2);
  for (int cell : {1, 2, 1}) t.click(b.circleClickAreas[cell]);  // Blue's, Red's and a taken one
  t.chooseBetweenGames("gameItems", SquareBoard::Ostrel);
  // Blue draws the sides of cell 1 while Red draws elsewhere, then one again.
  std::vector<int> blue(b.cellline[1].begin(), b.cellline[1].end());
  std::vector<int> red = {b.cellline[25][1], b.cellline[25][2], b.cellline[25][3], b.cellline[13][1]};
  while (!blue.empty()) {
    std::vector<int>& lines = b.turn == shell::Player::Blue ? blue : red;
    t.click(b.lineClickAreas[lines.front()]);
    lines.erase(lines.begin());
  }
  t.click(b.lineClickAreas[b.cellline[1][1]]);
  // Against the computer, thirty seconds for a move run out.
  t.players(1);
  t.choose("timeLimitItems", 5);
  t.newGame();
  t.click(b.lineClickAreas[b.cellline[7][1]]);
  t.wait(31000);
}

void tourHouse(Tour& t) {
  auto& b = static_cast<house::HouseBoard&>(t.board);
  for (int i = 0; i < 2; ++i) t.click(b.lineClickAreas[1]);
}

void tourWheel(Tour& t) {
  auto& b = static_cast<wheel::WheelBoard&>(t.board);
  t.players(2);
  t.chooseBetweenGames("gameItems", wheel::WheelBoard::Thwonk);
  for (int cell = 1; cell <= 39 && !t.over(); ++cell) t.click(b.circleClickAreas[cell]);
}

void tourTriangle(Tour& t) {
  using triangle::TriangleBoard;
  auto& b = static_cast<TriangleBoard&>(t.board);
  for (int i = 0; i < 2; ++i) t.click(b.circleClickAreas[20]);
  t.players(2);
  t.chooseBetweenGames("gameItems", TriangleBoard::Ostrel);
  // Line 9 closes triangles 10 and 20 at once; then it is drawn again.
  for (int line : {42, 41, 53, 52, 9, 9}) t.clickLine(b.lineStrokes[line]);
  // Blue's claim of triangle 1 leaves only 54, the program's for nobody: a
  // round Blue wins.
  for (int i = 0; i < 3 && !b.gamesMenu->enabled; ++i) t.newGame();
  t.step([&] { b.chooseGame(TriangleBoard::Thwonk); });
  for (int i = 0; i < 2 && b.redTurnMarker->visible; ++i) t.newGame();
  t.step([&] {
    for (int cell = 1; cell <= triangle::cells; ++cell) b.celltaken[cell] = cell != 1 && cell != 54;
  });
  t.click(b.circleClickAreas[1]);
}

void tourLargeSquare(Tour& t) {
  using large_square::LargeSquareBoard;
  auto& b = static_cast<LargeSquareBoard&>(t.board);
  t.players(2);
  t.chooseBetweenGames("gameItems", LargeSquareBoard::Ostrel);
  for (int i = 0; i < 2; ++i) t.clickLine(b.lineStrokes[1]);
  t.chooseBetweenGames("gameItems", LargeSquareBoard::Thwonk);
  for (int round = 0; round < 2 && !t.over(); ++round)
    for (int cell = 1; cell <= 81 && !t.over(); ++cell) t.click(b.circleClickAreas[cell]);
}

void tourCube(Tour& t) {
  using cube::CubeBoard;
  auto& b = static_cast<CubeBoard&>(t.board);
  t.choose("hintItem");  // in Thwonk
  t.players(2);
  t.newGame();
  t.click(b.circles[1]);
  // Plexor (Squares): Blue claims the sixth face of cube 1.
  t.chooseBetweenGames("gameItems", CubeBoard::PlexorSquares);
  for (int i = 0; i < 2 && b.redTurnMarker->visible; ++i) t.newGame();
  t.step([&] {
    for (int face = 1; face <= 5; ++face) {
      b.celltaken[b.cubecell[1][face]] = 1;
      b.cubeface[1][face] = 1;
    }
  });
  t.click(b.circles[b.cubecell[1][6]]);
  t.click(b.circles[b.cubecell[1][6]]);  // claimed: its circle stays
  // Ostrel: line 15 lies on four squares; Blue closes one to four of them
  // with it, and draws it once more.
  auto playLine = [&](int line) {
    for (int h = 0; h < CubeBoard::hotspots; ++h)
      if (cube::hotspotline(h) == b.positionOfLine(line)) return t.step([&] { b.playLine(h); });
  };
  for (int closed = 1; closed <= 4; ++closed) {
    t.chooseBetweenGames("gameItems", CubeBoard::Ostrel);
    for (int i = 0; i < 2 && b.turn != shell::Player::Blue; ++i) t.newGame();
    int around = 0;
    for (int square = 1; square <= cube::squares && around < closed; ++square) {
      if (std::find(b.cellline[square].begin(), b.cellline[square].end(), 15) == b.cellline[square].end()) continue;
      ++around;
      for (int side : b.cellline[square])
        if (side != 15) playLine(side);
    }
    if (b.turn != shell::Player::Blue) playLine(b.cellline[36][1]);
    for (int i = 0; i < 2; ++i) playLine(15);
  }
  // Against the computer with its warning on, from a board where every
  // square has two drawn sides already: no line is safe.
  t.players(1);
  t.chooseBetweenGames("gameItems", CubeBoard::Ostrel);
  t.choose("hintItem");
  for (int i = 0; i < 2 && b.turn != shell::Player::Blue; ++i) t.newGame();
  t.step([&] {
    for (int square = 1; square <= cube::squares; ++square) {
      int drawn = 0;
      for (int side : b.cellline[square]) drawn += b.lineowner[side] != 0;
      for (int side : b.cellline[square]) {
        if (drawn >= 2 || b.lineowner[side] != 0) continue;
        b.lineowner[side] = CubeBoard::blueOwner;
        b.lineStrokes[b.positionOfLine(side)].borderWidth = CubeBoard::drawnWidth;
        for (int t2 = 1; t2 <= cube::squares; ++t2)
          for (int k = 1; k <= 4; ++k)
            if (b.cellline[t2][k] == side) b.sideowner[t2][k] = CubeBoard::blueOwner;
        ++drawn;
      }
    }
  });
  t.typeUntilOver(54);
  // Line Thwonk against the computer: its answer hands the turn back in the
  // cube's own words.
  t.chooseBetweenGames("gameItems", CubeBoard::LineThwonk);
  playLine(15);
}

void tourWall(Tour& t) {
  for (int i = 0; i < 2; ++i) t.type(1);
}

void tourTetrahedron(Tour& t) {
  t.players(2);
  t.chooseBetweenGames("gameItems", tetrahedron::TetrahedronBoard::ThwonkMoveEasy);
  t.typeUntilOver(20);
  t.chooseBetweenGames("gameItems", tetrahedron::TetrahedronBoard::OstrelEasy);
  t.newGame();
}

void tourTesseract(Tour& t) {
  using tesseract::TesseractBoard;
  auto& b = static_cast<TesseractBoard&>(t.board);
  t.players(2);
  t.chooseBetweenGames("gameItems", TesseractBoard::ThwonkClassic);
  for (int i = 0; i < 2; ++i) t.click(b.circleClickAreas[1]);
  t.players(1);
  t.chooseBetweenGames("gameItems", TesseractBoard::Ostrel);
  t.choose("hintItem");
  t.typeUntilOver(32);
}

void tourTriangle4d(Tour& t) {
  using triangle4d::Triangle4dBoard;
  for (int i = 0; i < 2; ++i) {
    const triangle4d::Segment line = triangle4d::clickStroke(0);
    t.step([&] { t.rt.click(t.board, (line.a.x + line.b.x) / 2, (line.a.y + line.b.y) / 2); });
  }
  t.chooseBetweenGames("hintItem");
  t.typeUntilOver(36);
  t.chooseBetweenGames("gameItems", Triangle4dBoard::ThwonkClassic);
  t.choose("hintItem");
  t.players(2);
  t.chooseBetweenGames("gameItems", Triangle4dBoard::ThwonkMoveSetCount);
  t.typeUntilOver(36);
}

void tourRing(Tour& t) {
  using ring::RingBoard;
  auto& b = static_cast<RingBoard&>(t.board);
  t.chooseBetweenGames("gameItems", RingBoard::Ostrel);
  t.choose("hintItem");
  t.typeUntilOver(80);
  // Two players: a line of four squares closes three, then all four of them.
  t.players(2);
  int line = 1;
  std::vector<int> around;
  for (; around.size() != 4; ++line) {
    around.clear();
    for (int square = 1; square <= ring::squares; ++square)
      for (int side : ring::cellline[square])
        if (side == line) around.push_back(square);
  }
  --line;
  for (std::size_t closed : {3u, 4u}) {
    t.newGame();
    for (std::size_t k = 0; k < closed; ++k)
      for (int side : ring::cellline[around[k]])
        if (side != line && b.lineowner[side] == 0) t.step([&] { b.playLine(side); });
    t.step([&] { b.playLine(line); });
  }
  // The bonus game: moves that leave two free lines or more, then one that
  // leaves a single one, which the program takes for nobody.
  t.chooseBetweenGames("gameItems", RingBoard::LineThwonkMove);
  auto leaving = [&](const std::function<bool(int)>& accept) {
    for (int move = 1; move <= ring::lines; ++move) {
      if (!b.freeLine(move)) continue;
      int left = b.freeLineCount();
      for (int taken : ring::movegroup(move)) left -= b.freeLine(taken);
      if (accept(left)) return move;
    }
    return 0;
  };
  for (int move = leaving([](int left) { return left >= 2; }); move != 0;
       move = leaving([](int left) { return left >= 2; }))
    t.step([&] { b.playLine(move); });
  const int last = leaving([](int left) { return left == 1; });
  t.step([&] { b.playLine(last); });
}

using BoardTour = void (*)(Tour&);
const std::map<shell::WindowId, std::pair<std::string, BoardTour>>& boardTours() {
  using enum shell::WindowId;
  static const std::map<shell::WindowId, std::pair<std::string, BoardTour>> tours = {
      {square, {"beginner", tourSquare}},
      {house, {"house", tourHouse}},
      {wheel, {"wheel", tourWheel}},
      {triangle, {"triangle", tourTriangle}},
      {largeSquare, {"largesquare", tourLargeSquare}},
      {cube, {"cube", tourCube}},
      {wall, {"wall", tourWall}},
      {tetrahedron, {"tetrahedron", tourTetrahedron}},
      {tesseract, {"tesseract", tourTesseract}},
      {triangle4d, {"triangle4d", tourTriangle4d}},
      {ring, {"ring", tourRing}}};
  return tours;
}

// Every text the help page quotes as the program's own is, exactly and whole,
// a text the program shows: on the board whose section quotes it, and on some
// board for the sections about every board. A quote sits on one line of the
// page, whose style keeps its line breaks.
TEST(HelpPage, EveryTextItQuotesTheProgramShowsOnTheBoardItDescribes) {
  const std::vector<HelpQuote> quotes = helpQuotes();
  ASSERT_GT(quotes.size(), 50u) << THWONK_HELP_PAGE;
  std::map<std::string, std::set<std::string>> shownBySection;
  std::set<std::string> shownAnywhere;
  for (const shell::BoardRow& row : app::boards()) {
    SCOPED_TRACE(row.name);
    const auto tour = boardTours().find(row.id);
    ASSERT_NE(tour, boardTours().end()) << "a board without a tour of the texts its help section quotes";
    Tour t(row.id);
    tour->second.second(t);
    shownBySection[tour->second.first] = t.shown;
    shownAnywhere.insert(t.shown.begin(), t.shown.end());
  }
  for (const HelpQuote& quote : quotes) {
    SCOPED_TRACE(quote.section + ": " + quote.text);
    ASSERT_GE(quote.text.size(), 2u);
    EXPECT_TRUE(quote.text.front() == '"' && quote.text.back() == '"') << "a quote not set in double quotes";
    EXPECT_EQ(quote.text.find('\n'), std::string::npos) << "a quote broken over two lines";
    const std::string text = quote.text.substr(1, quote.text.size() - 2);
    const auto board = shownBySection.find(quote.section);
    const std::set<std::string>& shown = board != shownBySection.end() ? board->second : shownAnywhere;
    EXPECT_TRUE(shown.contains(text)) << "the program shows no such text"
                                      << (board != shownBySection.end() ? " on this board" : "");
  }
}

// Every board's section opens, before its first paragraph or list, with a
// picture of the board's own window: a file beside the page, named for the
// window as scripts/help-pictures names it, with a text that says what it
// shows for a reader who cannot see it.
TEST(HelpPage, EveryBoardsSectionOpensWithAPictureOfThatBoard) {
  std::ifstream file(THWONK_HELP_PAGE);
  const std::string page{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(page.empty()) << THWONK_HELP_PAGE;
  const std::filesystem::path folder = std::filesystem::path(THWONK_HELP_PAGE).parent_path();
  const std::regex picture(R"re(<img\s[^>]*>)re"), source(R"re(\ssrc="([^"]*)")re"), words(R"re(\salt="([^"]*)")re");
  for (const shell::BoardRow& row : app::boards()) {
    const auto tour = boardTours().find(row.id);
    ASSERT_NE(tour, boardTours().end()) << row.name << ": a board without a help section";
    const std::string& id = tour->second.first;
    SCOPED_TRACE(std::string(row.name) + ", section #" + id);
    const std::size_t start = page.find("<h2 id=\"" + id + "\"");
    ASSERT_NE(start, std::string::npos) << "the page has no section for the board";
    const std::size_t text = std::min(page.find("<p", start), page.find("<ul", start));
    const std::string head = page.substr(start, std::min(text, page.find("<h2", start + 1)) - start);
    bool ofThisBoard = false;
    int pictures = 0;
    for (auto m = std::sregex_iterator(head.begin(), head.end(), picture); m != std::sregex_iterator(); ++m) {
      ++pictures;
      const std::string tag = m->str();
      std::smatch src, alt;
      ASSERT_TRUE(std::regex_search(tag, src, source)) << tag << ": a picture without a file";
      std::regex_search(tag, alt, words);
      EXPECT_TRUE(std::filesystem::is_regular_file(folder / src[1].str()))
          << src[1] << ": no such file beside the page";
      EXPECT_GE(alt[1].length(), 20) << src[1] << ": no text says what the picture shows";
      const std::string named = std::filesystem::path(src[1].str()).stem().string();
      ofThisBoard = ofThisBoard || named == row.name || named.rfind(std::string(row.name) + "-", 0) == 0;
    }
    EXPECT_GT(pictures, 0) << "the board's section opens with no picture of the board";
    EXPECT_TRUE(pictures == 0 || ofThisBoard) << "the section's pictures all show other windows";
  }
}


// ---- what the help says of play, read against play ----------------------------------

// Help text as a player reads it: tags out, entities read, blanks as single
// spaces.
std::string asRead(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (const char c : html) {
    if (c == '<' || c == '>') {
      inTag = c == '<';
      continue;
    }
    if (inTag) continue;
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  return fromHtml(text);
}

// A section of the help page as a player reads it.
std::string helpSection(const std::string& id) {
  const std::string page = helpPage();
  const std::size_t start = page.find("<h2 id=\"" + id + "\"");
  if (start == std::string::npos) return "";
  return asRead(page.substr(start, page.find("<h2 id=", start + 1) - start));
}

const Timer* moveClockOf(const Form& board) {
  for (const auto& t : board.timers())
    if (t->name() == "moveClock") return t.get();
  return nullptr;
}

// The move clock, on every board that has one, runs from the computer's
// opening on, and not at all before the person's first move of a game the
// person opens.
TEST(HelpClaims, TheMoveClockDoesNotRunBeforeYourFirstMoveOfAGameYouOpen) {
  EXPECT_NE(helpSection("menus").find("In a game you open it does not run before your first move"), std::string::npos);
  bool anyTimed = false;
  for (const shell::BoardRow& row : app::boards()) {
    SCOPED_TRACE(row.name);
    Tour t(row.id);
    if (!moveClockOf(t.board)) continue;
    anyTimed = true;
    t.players(1);
    t.chooseBetweenGames("timeLimitItems", 4);  // 1 minute
    bool computerOpened = false, personOpened = false;
    for (int game = 0; game < 3; ++game) {
      // The computer opens with a random move; the person's game draws nothing.
      const int draws = t.host.randomDraws();
      t.newGame();
      const bool opened = t.host.randomDraws() != draws;
      (opened ? computerOpened : personOpened) = true;
      EXPECT_EQ(moveClockOf(t.board)->enabled(), opened) << "game " << game;
    }
    EXPECT_TRUE(computerOpened && personOpened);
  }
  EXPECT_TRUE(anyTimed);
}

// The keypad's box holds as many characters as the help says, however they
// come, on every board with a keypad; and wherever the help speaks of what
// the box takes, it gives that bound. It once said the box took as many
// figures as the board's longest move number, which no box kept.
TEST(HelpClaims, TheKeypadsBoxHoldsWhatTheHelpSays) {
  const std::string help = asRead(helpPage());
  std::smatch said;
  ASSERT_TRUE(std::regex_search(help, said, std::regex(R"(its box holds up to (\d+) characters)")));
  const std::string bound = said[1];
  const std::regex whatTheBoxTakes(R"(box (holds|takes)[^.]*)");
  for (auto m = std::sregex_iterator(help.begin(), help.end(), whatTheBoxTakes); m != std::sregex_iterator(); ++m)
    EXPECT_NE(m->str().find("up to " + bound + " characters"), std::string::npos) << m->str();
  const std::size_t length = std::stoul(bound);
  int keypads = 0;
  for (const shell::BoardRow& row : app::boards()) {
    SCOPED_TRACE(row.name);
    Tour t(row.id);
    TextBox* entry = nullptr;
    CommandButton* seven = nullptr;
    for (const auto& c : t.board.controls()) {
      if (c->name() == "keypadEntry") entry = static_cast<TextBox*>(c.get());
      if (c->name() == "keypadDigits" && c->index() == 7) seven = static_cast<CommandButton*>(c.get());
    }
    if (!entry) continue;
    ++keypads;
    t.newGame();  // the cube lays its board out
    if (!entry->shownOnScreen()) t.choose("showKeypadItem");
    ASSERT_TRUE(entry->shownOnScreen());
    t.step([&] { t.rt.textEdited(*entry, std::string(length + 8, '7')); });
    EXPECT_EQ(entry->text, std::string(length, '7')) << "pasted";
    t.step([&] { t.rt.clickControl(*seven); });
    EXPECT_EQ(entry->text, std::string(length, '7')) << "from a digit button";
  }
  EXPECT_GT(keypads, 0);
}

// On the cube and the tesseract the Super Hint and the Best Hint are
// switched on before the first move of a game; its first line greys them.
TEST(HelpClaims, TheCubesAndTesseractsHintsAreSwitchedOnOnlyBeforeTheFirstMove) {
  const struct {
    shell::WindowId board;
    const char* section;
    const char* says;
    int ostrel;
  } cases[] = {
      {shell::WindowId::cube, "cube", "can be switched on only before the first move of a game",
       cube::CubeBoard::Ostrel},
      {shell::WindowId::tesseract, "tesseract", "Switch them on before the first move of a game",
       tesseract::TesseractBoard::Ostrel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    EXPECT_NE(helpSection(c.section).find(c.says), std::string::npos);
    Tour t(c.board);
    t.players(1);
    t.chooseBetweenGames("gameItems", c.ostrel);
    // A game the person opens: the computer's opening is its first move.
    for (int draws = -1; draws != t.host.randomDraws();) {
      draws = t.host.randomDraws();
      t.newGame();
    }
    EXPECT_TRUE(t.item("superHintItem").reachable());
    t.type(1);
    EXPECT_FALSE(t.item("superHintItem").reachable());
    EXPECT_FALSE(t.item("bestHintItem").reachable());
  }
}

// A control of the board shown now, by its common name.
bool shownNow(const Form& board, const std::string& name) {
  return std::any_of(board.controls().begin(), board.controls().end(),
                     [&](const auto& c) { return c->name() == name && c->shownOnScreen(); });
}
bool hasKeypad(const Form& board) {
  return std::any_of(board.controls().begin(), board.controls().end(),
                     [](const auto& c) { return c->name() == "keypadEntry"; });
}
std::string statusOf(const Form& board) {
  for (const auto& c : board.controls())
    if (c->name() == "statusLine") return static_cast<const Label&>(*c).caption;
  return "";
}

// A two-player game that Red opens starts with the words the help gives:
// Ostrel on the 2D boards and the tesseract with Red's turn, the claim games
// with "Red player's turn" but on the triangle board and the tesseract, the
// line games elsewhere with each board's own opening words; and on the ring
// after a finished game with the player who opens named. The help once said
// every line game began "Click a line to begin playing" whoever opened.
TEST(HelpClaims, ATwoPlayerGameThatRedOpensStartsWithTheWordsTheHelpGives) {
  const std::string lineGames = helpSection("linegames"), claimGames = helpSection("claimgames");
  EXPECT_NE(
      lineGames.find("A New game that Red opens with two players shows Red's Your turn and the status line in "
                     "Red's colour; in Ostrel on the 2D boards and the tesseract it says \"No score Red's turn.\", "
                     "and in Line Thwonk on the cube board \"Red player's turn\""),
      std::string::npos);
  EXPECT_NE(
      claimGames.find("A New game that Red opens with two players says \"Red player's turn\" instead, under Red's "
                      "Your turn, except on the triangle board, which keeps its words in Red's colour; on the "
                      "tesseract, which claims Red's opening square itself and says \"Blue player's turn\"; and "
                      "on the ring board, whose New game leaves the move with the player who had it and the "
                      "status line's words as they were, but after a finished game names that player."),
      std::string::npos);
  EXPECT_NE(
      helpSection("cube").find("with two players, when Red opens a game other than Ostrel, \"Red player's turn\""),
      std::string::npos);
  using enum shell::WindowId;
  const struct {
    shell::WindowId board;
    int game;
    const char* says;
  } cases[] = {
      {square, square::SquareBoard::Ostrel, "No score    Red's turn."},
      {square, square::SquareBoard::Thwonk, "Red player's turn"},
      {house, house::HouseBoard::Ostrel, "No score    Red's turn."},
      {wheel, wheel::WheelBoard::Ostrel, "No score    Red's turn."},
      {wheel, wheel::WheelBoard::RibbonThwonk, "Red player's turn"},
      {triangle, triangle::TriangleBoard::Ostrel, "No score    Red's turn."},
      {triangle, triangle::TriangleBoard::SuperThwonk, "Click a circle to begin playing"},
      {largeSquare, large_square::LargeSquareBoard::Ostrel, "No score    Red's turn."},
      {largeSquare, large_square::LargeSquareBoard::SuperThwonkPlus, "Red player's turn"},
      {cube, cube::CubeBoard::Ostrel, "Click a line to start playing"},
      {cube, cube::CubeBoard::LineThwonk, "Red player's turn"},
      {cube, cube::CubeBoard::PlexorSquares, "Red player's turn"},
      {wall, wall::WallBoard::ThwonkClassic, "Red player's turn"},
      {tetrahedron, tetrahedron::TetrahedronBoard::OstrelEasy, "Click on or type a line number"},
      {tetrahedron, tetrahedron::TetrahedronBoard::SuperClassicEasy, "Red player's turn"},
      {tesseract, tesseract::TesseractBoard::Ostrel, "No score    Red's turn."},
      {tesseract, tesseract::TesseractBoard::LineThwonk, "Red player's turn"},
      {triangle4d, triangle4d::Triangle4dBoard::Ostrel, "Red player's turn"},
      {triangle4d, triangle4d::Triangle4dBoard::ThwonkSetCount, "Red player's turn"},
      {ring, ring::RingBoard::Ostrel, "Click a line to begin playing"},
      {ring, ring::RingBoard::SuperClassic, "Red player's turn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(shell::findBoard(app::boards(), c.board)->name) + ", game " + std::to_string(c.game));
    Tour t(c.board);
    t.players(2);
    t.chooseBetweenGames("gameItems", c.game);
    // New game until it names Red to open; where the board keeps the last
    // game's turn, Blue's move between hands it to Red.
    bool redOpens = false;
    for (int tries = 0; tries < 4 && !redOpens; ++tries) {
      t.newGame();
      redOpens = shownNow(t.board, "redTurnMarker");
      if (!redOpens && hasKeypad(t.board)) t.type(1);
    }
    ASSERT_TRUE(redOpens);
    EXPECT_EQ(statusOf(t.board), c.says);
  }
  {
    SCOPED_TRACE("tesseract, a claim game");
    Tour t(tesseract);
    t.players(2);
    t.chooseBetweenGames("gameItems", tesseract::TesseractBoard::ThwonkClassic);
    int claimedByNewGame = 0;
    for (int game = 0; game < 2; ++game) {
      const int draws = t.host.randomDraws();
      t.newGame();
      if (t.host.randomDraws() == draws) continue;
      ++claimedByNewGame;
      EXPECT_EQ(statusOf(t.board), "Blue player's turn");
      EXPECT_TRUE(shownNow(t.board, "blueTurnMarker"));
    }
    EXPECT_EQ(claimedByNewGame, 1);
  }
  for (const int game : {ring::RingBoard::ThwonkClassic, ring::RingBoard::SuperSetCount}) {
    SCOPED_TRACE("ring after a finished game " + std::to_string(game));
    Tour t(ring);
    t.players(2);
    t.chooseBetweenGames("gameItems", game);
    t.newGame();
    t.typeUntilOver(ring::squares);
    ASSERT_TRUE(t.over());
    t.newGame();
    const bool red = shownNow(t.board, "redTurnMarker"), blue = shownNow(t.board, "blueTurnMarker");
    EXPECT_NE(red, blue);
    EXPECT_EQ(statusOf(t.board), red ? "Red player's turn" : "Blue player's turn");
  }
}

// On the cube a Games Menu choice starts no game of the computer's: the
// person moves first in every game, Line Thwonk included, and the openers
// take turns at New game only.
TEST(HelpClaims, OnTheCubeAGamesMenuChoiceLeavesTheFirstMoveToYou) {
  const std::string help = helpSection("cube");
  EXPECT_NE(help.find("the first move is yours (Blue's) in every game, Line Thwonk included"), std::string::npos);
  using cube::CubeBoard;
  const struct {
    int game;
    const char* begin;
    const char* full;
    const char* afterNewGame;  // the first New game after the board opened
  } cases[] = {{CubeBoard::Ostrel, "Click a line to begin playing", "54 moves left", "54 moves left"},
               {CubeBoard::LineThwonk, "Click a line to begin playing", "54 moves left", "45 moves left"},
               {CubeBoard::ThwonkClassic, "Click a circle to begin playing", "36 moves left", "36 moves left"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    Tour t(shell::WindowId::cube);
    auto& b = static_cast<CubeBoard&>(t.board);
    const Label& left = c.game == CubeBoard::ThwonkClassic ? *b.claimsOrSafeMovesLeft : *b.lineMovesLeft;
    t.choose("gameItems", c.game);
    EXPECT_EQ(b.statusLine->caption, c.begin);
    EXPECT_EQ(left.caption, c.full);
    EXPECT_TRUE(b.blueTurnMarker->visible);
    EXPECT_FALSE(b.redTurnMarker->visible);
    t.newGame();
    EXPECT_EQ(left.caption, c.afterNewGame);
  }
}

}  // namespace
