// The cube board's window: its drawing, status area, panels and menus as
// designed, the load routine and the opening animation.
#include <cmath>

#include "boards/cube/hotspots.h"
#include "boards/cube/cube_board.h"
#include "boards/cube/tables.h"
#include "boards/cube/view_layouts.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/menu_items.h"
#include "shell/palette.h"

namespace cube {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr Colour boardGrey = 0x808080;
constexpr Colour panelGrey = 0xC0C0C0;
constexpr Colour countBack = 0xE0E0E0;
constexpr Colour markerColour = 0xFF00FF;

Point placeOf(const Dot& d) { return dotPosition(d.x, d.d, d.z); }

// The unit normal of a stroke, for the strokes and numbers drawn beside it.
void normalOf(const Point& a, const Point& b, double& nx, double& ny) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  nx = len == 0 ? 0 : -dy / len;
  ny = len == 0 ? 0 : dx / len;
}

Point centreOfSquare(int square) {
  double x = 0, y = 0;
  for (int side = 1; side <= 4; ++side) {
    const auto [a, b] = lineEnds(celllineOf(square, side));
    x += placeOf(a).x + placeOf(b).x;
    y += placeOf(a).y + placeOf(b).y;
  }
  return {static_cast<int>(x / 8), static_cast<int>(y / 8)};
}


}  // namespace

CubeBoard::CubeBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "cube"), services_(services) {}

void CubeBoard::design() {
  caption = "Thwonk Plexor 2014 in 3D  -  Plexor Ultra Squared and Ultra Thwonked";
  borderStyle = FormBorder::Sizable;
  backColour = boardGrey;
  font.bold = true;
  designMenus();
  setClientSize(18840, 10710);
  designPanels();
  designDrawing();
  designStatus();
  timer(Timer2, "Timer2", 3000, true).onTimer = [this](int) { Timer2_Timer(); };
  timer(Timer3, "Timer3", 5000, true).onTimer = [this](int) { Timer3_Timer(); };
  timer(Timer1, "Timer1", 30000, false);
}

void CubeBoard::designDrawing() {
  // The game lines, then the extra strokes beside them.
  for (int place = 1; place <= lines; ++place) {
    const auto [a, b] = lineEnds(place);
    Line& stroke = make(LN, "LN", place);
    stroke.set(placeOf(a).x, placeOf(a).y, placeOf(b).x, placeOf(b).y);
    stroke.borderColour = designStrokeColour(place);
  }
  std::array<int, lines + 1> extrasSoFar{};
  for (int i = 55; i <= 90; ++i) {
    const int line = extraStrokeLine(i);
    const auto [a, b] = lineEnds(line);
    const Point pa = placeOf(a), pb = placeOf(b);
    double nx, ny;
    normalOf(pa, pb, nx, ny);
    const int side = extrasSoFar[static_cast<std::size_t>(line)]++ == 0 ? 1 : -1;
    const int ox = static_cast<int>(std::lround(nx * 45 * side)), oy = static_cast<int>(std::lround(ny * 45 * side));
    Line& stroke = make(LN, "LN", i);
    stroke.set(pa.x + ox, pa.y + oy, pb.x + ox, pb.y + oy);
    stroke.borderColour = designStrokeColour(i);
  }

  // Square fills and marks, at the middle of each square of the picture.
  for (int s = 0; s <= squares; ++s) {
    const Point c = s == 0 ? Point{-2000, -2000} : centreOfSquare(s);
    Shape& fill = make(Shape1, "Shape1", s);
    fill.shape = ShapeKind::Oval;
    fill.fillStyle = FillStyle::Solid;
    fill.setBounds(c.x - 300, c.y - 180, 600, 360);
    fill.fillColour = s == 0 ? boardGrey : designFillColour(s);
    fill.borderColour = colours::black;
    fill.visible = s != 0;
  }
  for (int s = 1; s <= squares; ++s) {
    const Point c = centreOfSquare(s);
    // From the first corner of side 1 towards the far corner of side 3,
    // short of both.
    const Point from = placeOf(lineEnds(celllineOf(s, 1)).first);
    const Point to = placeOf(lineEnds(celllineOf(s, 3)).second);
    Line& mark = make(Line2, "Line2", 10 * s);
    mark.set(c.x + (from.x - c.x) * 3 / 5, c.y + (from.y - c.y) * 3 / 5, c.x + (to.x - c.x) * 3 / 5,
             c.y + (to.y - c.y) * 3 / 5);
    mark.borderColour = designMarkColour(s);
  }

  // Each view's pair of short marks continues a bottom line out of the block.
  const struct {
    int line;
    Dot outer;
  } pairs[] = {{35, {0, 1, 2}}, {28, {1, 2, 2}}, {32, {2, 1, 2}}, {27, {1, 0, 2}}};
  for (int v = 0; v < 4; ++v) {
    const auto [a, b] = lineEnds(pairs[v].line);
    const Point outer = placeOf(pairs[v].outer);
    const Point inner = (a.x == pairs[v].outer.x && a.d == pairs[v].outer.d) ? placeOf(b) : placeOf(a);
    const double dx = outer.x - inner.x, dy = outer.y - inner.y, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    for (int k = 0; k < 2; ++k) {
      const int sideOffset = k == 0 ? 30 : -30;
      Line& mark = make(Line3, "Line3", 2 * v + k);
      const int ox = static_cast<int>(std::lround(-uy * sideOffset)), oy = static_cast<int>(std::lround(ux * sideOffset));
      mark.set(outer.x + static_cast<int>(ux * 120) + ox, outer.y + static_cast<int>(uy * 120) + oy,
               outer.x + static_cast<int>(ux * 480) + ox, outer.y + static_cast<int>(uy * 480) + oy);
      mark.borderColour = (v == 3) == (k == 0) ? colours::white : colours::cyan;
      mark.visible = false;
    }
  }

  // Grid numbers beside their lines, circles over the fills, click areas
  // along the strokes: these take the mouse, so they come last.
  for (int k = 0; k <= lines; ++k) {
    Label& number = make(Label11, "Label11", k);
    number.caption = numText(k);
    number.backStyle = BackStyle::Transparent;
    number.font.bold = true;
    number.foreColour = k == 0 ? colours::black : designGridColour(k);
    if (k == 0) {
      number.setBounds(-1000, -1000, 300, 255);
      continue;
    }
    const auto [a, b] = lineEnds(lineOfGridNumber(k));
    const Point pa = placeOf(a), pb = placeOf(b);
    double nx, ny;
    normalOf(pa, pb, nx, ny);
    const int mx = (pa.x + pb.x) / 2 + static_cast<int>(nx * 200), my = (pa.y + pb.y) / 2 + static_cast<int>(ny * 200);
    number.setBounds(mx - 150, my - 130, 300, 255);
    number.onClick = [this](int index) { Label11_Click(index); };
  }
  for (int s = 0; s <= squares; ++s) {
    Label& circle = make(Label9, "Label9", s);
    circle.caption = numText(s);
    circle.backStyle = BackStyle::Transparent;
    circle.alignment = Alignment::Center;
    circle.font.size = 9.75;
    circle.font.bold = true;
    if (s == 0) {
      const Shape& beside = Shape1[30];
      circle.setBounds(beside.left + beside.width, beside.top, 240, 240);
    } else {
      const Shape& fill = Shape1[s];
      circle.setBounds(fill.left, fill.top + 60, fill.width, fill.height - 60);
    }
    circle.onClick = [this](int index) { Label9_Click(index == 0 ? 30 : index); };
  }
  std::array<int, lines + 1> areasOf{}, areaNumber{};
  for (int h = 0; h < hotspots; ++h) ++areasOf[static_cast<std::size_t>(hotspotline(h))];
  for (int h = 0; h < hotspots; ++h) {
    const int place = hotspotline(h);
    const int count = areasOf[static_cast<std::size_t>(place)];
    const int k = areaNumber[static_cast<std::size_t>(place)]++;
    const Line& stroke = LN[place];
    // The stroke shared out equally among its click areas.
    const int x1 = stroke.x1 + (stroke.x2 - stroke.x1) * k / count, y1 = stroke.y1 + (stroke.y2 - stroke.y1) * k / count;
    const int x2 = stroke.x1 + (stroke.x2 - stroke.x1) * (k + 1) / count;
    const int y2 = stroke.y1 + (stroke.y2 - stroke.y1) * (k + 1) / count;
    constexpr int reach = 100;
    Label& area = make(Label22, "Label22", h);
    area.backStyle = BackStyle::Transparent;
    area.setBounds(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::abs(x2 - x1) + 2 * reach,
                   std::abs(y2 - y1) + 2 * reach);
    area.hitLine = HitLine{x1, y1, x2, y2, reach};
    area.caption = numText(h);
    area.onClick = [this](int index) { Label22_Click(index); };
  }

  for (int i = 0; i <= 3; ++i) {
    Label& word = dress(make(Label15, "Label15", i), i % 2 == 0 ? "GAME" : "OVER", i >= 2 ? 0x404040 : palette::flashcolour, boardGrey, 72, false);
    word.font.name = "Arial";
    word.backStyle = BackStyle::Transparent;
    word.setBounds(0, 0, 4500, 1605);
    word.visible = false;
  }
}

void CubeBoard::designStatus() {
  dress(make(Label1, "Label1"), " Player 1:", colours::white, palette::bluecolour, 8.25, true).setBounds(120, 120, 855, 225);
  dress(make(Label4, "Label4"), "Your turn", markerColour, countBack, 8.25, true).setBounds(120, 360, 855, 255);
  Label& blue = dress(make(Label5, "Label5"), "0", palette::bluecolour, countBack, 18, true);
  blue.setBounds(1080, 120, 735, 495);
  blue.alignment = Alignment::Right;
  dress(make(Label2, "Label2"), " Player 2:", colours::white, palette::redcolour, 8.25, true).setBounds(2040, 120, 855, 225);
  Label& redTurn = dress(make(Label3, "Label3"), "Your turn", markerColour, countBack, 8.25, true);
  redTurn.setBounds(2040, 360, 855, 255);
  redTurn.visible = false;
  Label& red = dress(make(Label6, "Label6"), "0", palette::redcolour, countBack, 18, true);
  red.setBounds(3000, 120, 735, 495);
  red.alignment = Alignment::Right;

  Label& status = dress(make(Label33, "Label33"), "Please wait...", palette::bluecolour, panelGrey, 8.25, true);
  status.setBounds(120, 840, 3135, 255);
  status.alignment = Alignment::Center;
  Label& lastMove = dress(make(Label12, "Label12"), "Last move: ", colours::white, boardGrey, 8.25, true);
  lastMove.backStyle = BackStyle::Transparent;
  lastMove.setBounds(120, 1140, 1800, 255);
  Label& typed = dress(make(Label8, "Label8"), "", colours::white, boardGrey, 8.25, true);
  typed.backStyle = BackStyle::Transparent;
  typed.setBounds(1920, 1140, 600, 255);

  Label& name = dress(make(Label36, "Label36"), "Game = Thwonk", palette::bluecolour, panelGrey, 8.25, true);
  name.setBounds(3960, 120, 3690, 255);
  name.alignment = Alignment::Center;
  Label& linesLeft = dress(make(Label34, "Label34"), "54 moves left", colours::yellow, boardGrey, 8.25, true);
  linesLeft.backStyle = BackStyle::Transparent;
  linesLeft.setBounds(3960, 420, 3690, 255);
  Label& circlesLeft = dress(make(Label35, "Label35"), "36 moves left", colours::yellow, boardGrey, 8.25, true);
  circlesLeft.backStyle = BackStyle::Transparent;
  circlesLeft.setBounds(3960, 420, 3690, 255);
  circlesLeft.visible = false;

  Label& viewName = dress(make(Label13, "Label13"), "View 1", colours::white, boardGrey, 9.75, true);
  viewName.backStyle = BackStyle::Transparent;
  viewName.alignment = Alignment::Center;
  viewName.setBounds(7920, 480, 1095, 255);
  viewName.visible = false;
  for (int i = 0; i <= 1; ++i) {
    CommandButton& turnButton = make(Command8, "Command8", i);
    turnButton.caption = i == 0 ? "<<" : ">>";
    turnButton.setBounds(7920 + 600 * i, 120, 495, 345);
    turnButton.visible = false;
    turnButton.onClick = [this](int index) { Command8_Click(index); };
  }
  CommandButton& newGame = make(Command7, "Command7");
  newGame.caption = "New Game";
  newGame.setBounds(9000, 120, 1215, 345);
  newGame.enabled = false;
  shell::wireNewGame(newGame, [this] { newz_Click(); });

  shell::SuddenDeathLayout layout;
  layout.items = 10;
  layout.stripLeft = 3960;
  layout.stripTop = 720;
  layout.coverColour = boardGrey;
  layout.coverLeft = 4000;
  layout.coverWidth = 20000;
  suddenDeath.build(*this, *sdz, layout);
}

void CubeBoard::designPanels() {
  PictureBox& grey = make(Picture1, "Picture1");
  grey.setBounds(10320, 0, 4860, 9900);
  grey.backColour = boardGrey;
  grey.visible = false;
  PictureBox& art = make(Picture2, "Picture2");
  art.setBounds(10320, 0, 4860, 2760);
  art.backColour = colours::black;
  Image& picture = make(Image3, "Image3", &art);
  picture.setBounds(0, 0, 4860, 2760);
  picture.stretch = true;
  picture.picture = runtime().host().loadImage(runtime().host().programDirectory() + "/title.png");

  ListBox& results = make(List4, "List4");
  results.setBounds(10680, 720, 3975, 5880);
  results.backColour = countBack;
  for (int i : {1, 2}) {
    Label& heading = dress(make(Label20, "Label20", i), i == 1 ? "Blue points" : "Red points", i == 1 ? palette::bluecolour : 0xC0, boardGrey, 8.25, true);
    heading.backStyle = BackStyle::Transparent;
    heading.setBounds(i == 1 ? 10800 : 12840, 6720, 1500, 255);
    heading.visible = false;
    Label& total = dress(make(Label7, "Label7", i + 4), "0", i == 1 ? palette::bluecolour : 0xC0, boardGrey, 18, true);
    total.backStyle = BackStyle::Transparent;
    total.alignment = Alignment::Right;
    total.setBounds(i == 1 ? 10800 : 12840, 6960, 1215, 495);
    total.visible = false;
  }
  CommandButton& open = make(Command2, "Command2");
  open.caption = ">";
  open.setBounds(10320 - 540, 600, 450, 330);
  open.visible = false;
  open.onClick = [this](int) { Command2_Click(); };
  CommandButton& close = make(Command5, "Command5");
  close.caption = "<<<";
  close.setBounds(10680, 7560, 900, 375);
  close.visible = false;
  close.onClick = [this](int) { Command5_Click(); };

  ListBox& hints = make(List3, "List3");
  hints.setBounds(10680, 8040, 1455, 1800);
  hints.visible = false;
  hints.onClick = [this](int) { List3_Click(); };
  hints.onDblClick = [this](int) { List3_DblClick(); };
  ListBox& nobody = make(List5, "List5");
  nobody.setBounds(-3000, 0, 1000, 1000);
  OptionButton& focusTaker = make(Option1, "Option1");
  focusTaker.setBounds(-3000, 2000, 300, 300);

  keypad.build(*this, 11520, 1080,
               {[this] { Command6_Click(); }, [this](int keyCode) { Text1_KeyDown(keyCode); }});
}

void CubeBoard::designMenus() {
  MenuItem& gameMenu = menu(ga, "ga", "&Game");
  MenuItem& newItem = menu(newz, "newz", "&New", &gameMenu);
  newItem.shortcut = Shortcut::F5;
  shell::wireNewGame(newItem, [this] { newz_Click(); });
  menu(add, "add", "A&dd another game", &gameMenu).visible = false;
  separator(&gameMenu);
  menu(setserv, "setserv", "Set standby mode to accept an incoming Player 2 over the net (server mode)", &gameMenu)
      .onClick = [this](int) { networkNotice(); };
  menu(setclient, "setclient", "Set to begin a call to another person to start a set of games with them", &gameMenu)
      .onClick = [this](int) { networkNotice(); };
  separator(&gameMenu);
  MenuItem& exit = menu(quit, "quit", "E&xit", &gameMenu);
  exit.shortcut = Shortcut::F9;
  shell::wireExit(exit, runtime());
  separator(&gameMenu);
  menu(play, "play", "&Play anyone anywhere", &gameMenu).visible = false;
  separator(&gameMenu).visible = false;
  MenuItem& about = menu(ab, "ab", "&About...", &gameMenu);
  about.shortcut = Shortcut::F2;
  shell::wireAbout(about, services_);

  // This board words two of its Other Games captions its own way.
  auto table = shell::gamelaunch();
  table[0].caption = "Grendale Plexor 2014 in 2D";
  table[1].caption = "Thwonk Plexor 2014 in 3D  (THIS VERSION!)";
  table[1].items[0].caption = "3D - Plexor Ultra Squared and Thwonked";
  otherGames.build(*this, services_, shell::WindowId::cube, table);

  MenuItem& games = menu(xq, "xq", "Games Menu");
  const struct {
    int index;
    const char* caption;
    bool shown;
  } items[] = {{1, "&Ostrel", true},
               {2, "&Plexor  (Lines)", false},
               {3, "Plexor  (Squares)", true},
               {4, "Thwonk  (Classic)", false},
               {5, "Thwonk  (Set count)", false},
               {6, "-", true},
               {7, "Line Thwonk", true},
               {8, "Thwonk  (Classic)", true},
               {9, "Thwonk  (Set count)", true},
               {10, "-", true},
               {11, "Super Thwonk Plus  (Classic)", true},
               {12, "Super Thwonk Plus  (Set count)", true},
               {13, "-", true},
               {14, "Thwonk  (Set count with Thwonk move)", true},
               {15, "Super Thwonk Plus  (Set count with Thwonk move)", true},
               {16, "-", true},
               {17, "Bonus game - Line Thwonk with Thwonk Move", true}};
  for (const auto& item : items) {
    MenuItem& m = menu(game, "game", item.index, item.caption, &games);
    m.visible = item.shown;
    m.onClick = [this](int index) { game_Click(index); };
  }

  MenuItem& options = menu(sdz, "sdz", "Options");
  menu(ip, "ip", 0, "&1 Player", &options).checked = true;
  menu(ip, "ip", 1, "&2 Player", &options);
  for (int i : {0, 1}) ip[i].onClick = [this](int index) { ip_Click(index); };
  separator(&options);
  menu(cuscore, "cuscore", "Show Cumulative score", &options).onClick = [this](int) { cuscore_Click(); };
  separator(&options);
  MenuItem& hide = menu(hidmov, "hidmov", "Hide non-scoring made moves in Thwonk games", &options);
  hide.checked = true;
  hide.onClick = [this](int) { hidmov_Click(); };
  separator(&options);
  menu(hnt, "hnt", "(Ostrel game only)  Hint when no good (non-scoring) moves are left (computer's turn)", &options)
      .onClick = [this](int) { hnt_Click(); };
  menu(shint, "shint", "(Ostrel game only)  Super Hint: How many non-scoring moves left (your turn)", &options)
      .onClick = [this](int) { shint_Click(); };
  menu(bhint, "bhint", "(Ostrel game only)  Best Hint: Tell you what non-scoring moves are left", &options)
      .onClick = [this](int) { bhint_Click(); };
  MenuItem& sound = menu(snd, "snd", "&Sound", &options);
  sound.visible = false;
  sound.checked = true;
  separator(&options).visible = false;
  MenuItem& skill = menu(asddd, "asddd", "Super Thwonk Skill Level", &options);
  skill.visible = false;
  const char* levels[] = {"Beginner", "Intermediate", "Advanced"};
  for (int i = 1; i <= 3; ++i) menu(sskl, "sskl", i, levels[i - 1], &skill).onClick = [this](int index) { sskl_Click(index); };
  sskl[1].checked = true;
  separator(&options);

  MenuItem& gridMenu = menu(grdmen, "grdmen", "Grid");
  MenuItem& gridItem = menu(grid, "grid", "Show grid", &gridMenu);
  gridItem.shortcut = Shortcut::F11;
  gridItem.onClick = [this](int) { grid_Click(); };
  MenuItem& keypadMenu = menu(kzs, "kzs", "Keypad");
  MenuItem& keypadItem =
      menu(shwkey, "shwkey", "Show keypad for entering moves from online chats / text messages / phone", &keypadMenu);
  keypadItem.shortcut = Shortcut::F12;
  keypadItem.onClick = [this](int) { shwkey_Click(); };
  menu(mnuwindow, "mnuwindow", "&Window").visible = false;
  shell::buildHelpMenu(*this, services_, "&Rules and Help", rules, rulen, abb);
}

// ---- load ---------------------------------------------------------------------

void CubeBoard::onLoad() {
  width = 15300;
  backColour = rgb(120, 120, 120);
  height = 10680;
  Host& host = runtime().host();
  view = 1;
  suddenDeath.cover->width = 20000;
  Label15[0].setBounds(2760, 3000, 4500, 1605);
  Label15[1].setBounds(3000, 4560, 4500, 1605);
  Label15[2].setBounds(2880, 3120, 4500, 1605);
  Label15[3].setBounds(3120, 4680, 4500, 1605);
  keypad.show(false);
  Command8[0].visible = Command8[1].visible = false;
  keypad.enable(false);
  left = host.screenWidth() / 2 - width / 2;
  top = host.screenHeight() / 2 - height / 2;
  gamemode = ThwonkClassic;
  game[ThwonkClassic].checked = true;
  Label13->caption.clear();
  suddenDeath.chooseLimit(1);
  xq->enabled = false;
  sdz->enabled = false;
  gameon = 0;
  typedmove = 0;
  Label8->caption = "      ";
  List4->addItem("");
  firstmover = 1;
  for (int i = 1; i <= lines; ++i) {
    gridcolour[static_cast<std::size_t>(i)] = Label11[i].foreColour;
    Label11[i].autoSize = true;
    Label11[i].visible = false;
    Label11[i].font.size = 12;
  }
  for (int i = 0; i <= squares; ++i) {
    Label9[i].visible = false;
    circlecaption[static_cast<std::size_t>(i)] = Label9[i].caption;
    Label9[i].foreColour = colours::black;
    Label9[i].caption.clear();
    Shape1[i].visible = false;
  }
  for (int i = 0; i < hotspots; ++i) Label22[i].caption.clear();
  buildtables();
  // The board opens as it did the first time: no game record, no move in
  // progress, nothing laid out yet.
  layoutset = 0;
  busy = 0;
  turn = 0;
  mover = 0;
  lineowner.fill(0);
  linestate.fill(0);
  for (auto& row : sideowner) row.fill(0);
  for (auto& row : edgeowner) row.fill(0);
  cellscored.fill(0);
  celltaken.fill(0);
  for (auto& row : cubeface) row.fill(0);
  cubescored.fill(0);
}

void CubeBoard::buildtables() {
  for (int s = 1; s <= squares; ++s)
    for (int k = 1; k <= 4; ++k) cellline[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = celllineOf(s, k);
  for (int c = 1; c <= cubes; ++c) {
    for (int e = 1; e <= 12; ++e) cubeline[static_cast<std::size_t>(c)][static_cast<std::size_t>(e)] = cubelineOf(c, e);
    for (int f = 1; f <= 6; ++f) cubecell[static_cast<std::size_t>(c)][static_cast<std::size_t>(f)] = cubecellOf(c, f);
  }
}

// The opening animation: the square marks thicken for two seconds, then
// the board opens for play.
void CubeBoard::Timer2_Timer() {
  for (int s = 1; s <= squares; ++s) Line2[10 * s].borderWidth = 2;
}

void CubeBoard::Timer3_Timer() {
  for (int s = 1; s <= squares; ++s) Line2[10 * s].borderWidth = 1;
  Label13->visible = true;
  Command8[0].visible = Command8[1].visible = true;
  Timer2->setEnabled(false);
  Timer3->setEnabled(false);
  Command7->enabled = true;
  Label33->caption = "Click Games Menu or New Game";
  xq->enabled = true;
  sdz->enabled = true;
}

}  // namespace cube
