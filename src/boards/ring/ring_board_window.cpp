// The ring board's window: its eight drawings, status area, keypad, hidden
// network panel and menus as designed, and the load routine.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "boards/ring/ring_board.h"
#include "boards/ring/ring_drawing.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/grid_numbers.h"
#include "shell/menu_items.h"
#include "shell/options.h"
#include "shell/palette.h"
#include "shell/results.h"
#include "shell/sudden_death.h"

namespace ring {

using namespace forms;
namespace palette = shell::palette;

namespace {

constexpr Colour lastMoveColour = 0x80C0FF;

constexpr const char* networkText =
    "   This feature was pulled at the last minute due to lack of adequate testing. Until a later version brings "
    "it, you can play online for now by using the Keypad feature (on the Menu bar) and saying or sending messages.";
constexpr Colour hintColour = 0xFFFF80;

Point middleOf(const Segment& s) { return {(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2}; }

// Where a line's grid number stands: `away` twips to the right of a slanted
// or upright line's middle; above a horizontal one, three quarters of the
// way to its right end, clear of the caption under the drawing and of the
// number of the upright edge that ends under the middle of a back edge.
Point numberPlace(const Segment& s, double away) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  if (std::abs(dy) < std::abs(dx) / 4) {
    const int left = std::min(s.a.x, s.b.x), right = std::max(s.a.x, s.b.x);
    return {left + (right - left) * 3 / 4, static_cast<int>(std::lround((s.a.y + s.b.y) / 2.0 - away))};
  }
  const Point m = middleOf(s);
  const double length = std::hypot(dx, dy);
  // The normal that points right, whichever way the stroke runs.
  const double nx = std::abs(dy) / length, ny = (dy < 0 ? -dx : dx) / length;
  return {static_cast<int>(std::lround(m.x + nx * away)), static_cast<int>(std::lround(m.y + ny * away))};
}

struct MarkerLook {
  Colour colour;
  bool hatched;
};
// The markers shade a square's face by the way it faces.
constexpr MarkerLook faceLooks[6] = {{0x004000, true}, {0x004000, false}, {0x008000, false},
                                     {0x004000, true}, {0x004000, true},  {0x00C000, false}};
constexpr MarkerLook linkLooks[12] = {{0x004000, false}, {0x008000, false}, {0x004000, true},  {0x004000, true},
                                      {0x008000, false}, {0x008000, false}, {0x004000, true},  {0x004000, false},
                                      {0x00C000, false}, {0x00C000, false}, {0x00C000, false}, {0x00C000, false}};

// The cube with its faces named, on grey, as the Super Thwonk Plus games
// show it.
Canvas facePictureCanvas() {
  Canvas c(88, 85, palette::boardGrey);
  const Point front[4] = {{8, 30}, {50, 30}, {50, 72}, {8, 72}}, back[4] = {{34, 8}, {78, 8}, {78, 50}, {34, 50}};
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    c.drawLine(front[i].x, front[i].y, front[j].x, front[j].y, colours::black);
    c.drawLine(back[i].x, back[i].y, back[j].x, back[j].y, colours::darkGrey);
    c.drawLine(front[i].x, front[i].y, back[i].x, back[i].y, colours::black);
  }
  return c;
}

}  // namespace

RingBoard::RingBoard(Runtime& runtime, shell::Services& services) : Form(runtime, "ring"), services_(services) {}

// ---- design ---------------------------------------------------------------

void RingBoard::design() {
  shell::designBoardWindow(*this, "Quellspan Plexor 2014 in 4D  -  Quellspan Thwonk", 17800, 11800,
                           [this] { designMenus(); });
  designFaceCovers();
  designDrawings();
  designSquares();
  designKey();
  designStatus();
  placeLineNumbers();
  networkPanel.build(*this);
  for (int i = 0; i <= 1; ++i) make(spareButtons, "spareButtons", i).setBounds(-1300, 7800 + 600 * i, 975, 375);
  shell::readablePlayTexts(*this);
}

// Two grey patches come with the face picture. The first lies on the top
// edge of the "Inside White cube": made before the lines, they lie beneath
// them, so that no stretch of a board line is ever hidden.
void RingBoard::designFaceCovers() {
  const struct { int left, top, width, height; } covers[] = {{2160, 960, 255, 375}, {240, 90, 975, 435}};
  for (int i = 0; i <= 1; ++i) {
    Shape& cover = make(faceCovers, "faceCovers", i);
    cover.setBounds(covers[i].left, covers[i].top, covers[i].width, covers[i].height);
    cover.backStyle = BackStyle::Opaque;
    cover.backColour = palette::boardGrey;
    cover.borderColour = palette::boardGrey;
    cover.visible = false;
  }
}

void RingBoard::designDrawings() {
  for (int line = 1; line <= lines; ++line)
    for (int copy = 0; copy < copiesOf(line); ++copy) {
      const Segment s = copyOf(line, copy);
      Line& stroke = make(lineStrokes, "lineStrokes", 10 * line + copy);
      stroke.set(s.a.x, s.a.y, s.b.x, s.b.y);
      stroke.borderColour = linecolour(line);
      if (dottedCopy(line, copy)) stroke.borderStyle = LineStyle::Dot;
    }
  for (const OddCopy& odd : openingColours) lineStrokes[10 * odd.line + odd.copy].borderColour = odd.colour;
  for (int d = 0; d < drawingCount; ++d) {
    const Drawing& drawing = drawings[static_cast<std::size_t>(d)];
    Label& caption = dress(make(drawingCaptions, "drawingCaptions", d + 1), drawing.caption,
                           edgeColour[static_cast<std::size_t>(drawing.cube)], palette::boardGrey, 8.25, true);
    caption.backStyle = BackStyle::Transparent;
    caption.autoSize = true;
    caption.setBounds(drawing.captionLeft, drawing.captionTop, 1500, 195);
  }
}

void RingBoard::designSquares() {
  for (int square = 1; square <= squares; ++square) {
    const auto corners = faceOf(square);
    int x = 0, y = 0, minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Point& p : corners) {
      x += p.x;
      y += p.y;
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    x /= 4;
    y /= 4;
    const int size = std::clamp(std::min(maxX - minX, maxY - minY) / 3, 255, 495);
    const MarkerLook look = square <= 24 ? faceLooks[(square - 1) % 6] : linkLooks[(square - 25) % 12];
    Shape& marker = make(boxMarkers, "boxMarkers", square);
    marker.shape = ShapeKind::Oval;
    marker.setBounds(x - size / 2, y - size / 2, size, size);
    marker.borderColour = colours::black;
    marker.fillColour = look.colour;
    marker.fillStyle = look.hatched ? FillStyle::DiagonalCross : FillStyle::Solid;
  }
  for (int square = 1; square <= squares; ++square) {
    const Shape& marker = boxMarkers[square];
    Label& circle =
        dress(make(circles, "circles", square), numText(square), colours::white, palette::boardGrey, 13.5, true);
    circle.alignment = Alignment::Center;
    shell::readableOn(circle, marker, backColour);
    circle.setBounds(marker.left + marker.width / 2 - 187, marker.top + marker.height / 2 - 247, 375, 495);
    circle.onClick = [this](int index) { claimCircle(index); };
  }
  // Over the circles, which the line games hide: a line's area, then its
  // number above it.
  for (int line = 1; line <= lines; ++line) {
    const Segment s = copyOf(line, clickedCopy(line));
    // The middle part of the stroke and a little beside it; where areas
    // overlap, the nearest stroke takes the click.
    constexpr int reach = 150;
    const int x1 = s.a.x + (s.b.x - s.a.x) * 3 / 20, y1 = s.a.y + (s.b.y - s.a.y) * 3 / 20;
    const int x2 = s.b.x - (s.b.x - s.a.x) * 3 / 20, y2 = s.b.y - (s.b.y - s.a.y) * 3 / 20;
    auto area = [&](int index, int dx, int dy) {
      Label& a = make(lineClickAreas, "lineClickAreas", index);
      a.setBounds(std::min(x1, x2) - reach + dx, std::min(y1, y2) - reach + dy, std::abs(x2 - x1) + 2 * reach,
                  std::abs(y2 - y1) + 2 * reach);
      a.hitLine = HitLine{s.a.x, s.a.y, s.b.x, s.b.y};
      a.backStyle = BackStyle::Transparent;
      a.onClick = [this](int i) { playLine(i); };
    };
    area(line, 0, 0);
    // The last link of each pair takes clicks a little further along too.
    if (isLink(line) && cornerOfLink(line) == 7) area(10 * line, 240, 360);
  }
  for (int line = 1; line <= lines; ++line) {
    const Point p = numberPlace(copyOf(line, clickedCopy(line)), 170);
    Label& number =
        dress(make(lineNumbers, "lineNumbers", line), numText(moveNumber(line)), numberColour(line), 0, 9.75, true);
    shell::readableBeside(number, backColour);
    number.alignment = Alignment::Center;
    number.setBounds(p.x - 165, p.y - 120, 330, 240);
    number.onClick = [this](int index) { playLine(index); };
  }
}

// Once the status area is laid out: a number keeps clear of it, Red's
// "Your turn" included, which reaches down over the top of the drawing. A
// number stands by the copy of its line that takes the clicks where there is
// room to name it there; where other lines crowd that copy, by another copy.
void RingBoard::placeLineNumbers() {
  shell::NumbersBeside beside(*this, shell::strokesOf(lineStrokes, drawnWidth), shell::besideTheDrawing(*this));
  for (int line = 1; line <= lines; ++line) {
    Label& number = lineNumbers[line];
    std::vector<shell::NumbersBeside::Choice> choices;
    auto choose = [&](int copy) {
      const Segment s = copyOf(line, copy);
      const Point p = numberPlace(s, 170);
      choices.push_back({{s.a.x, s.a.y, s.b.x, s.b.y}, p.x - number.width / 2, p.y - number.height / 2});
    };
    choose(clickedCopy(line));
    for (int copy = 0; copy < copiesOf(line); ++copy)
      if (copy != clickedCopy(line)) choose(copy);
    beside.place(number, choices, 0, static_cast<int>(number.caption.size()));
  }
}

void RingBoard::designKey() {
  Label& key = dress(make(keyTitle, "keyTitle"), "Key:", colours::yellow, palette::boardGrey, 18, true);
  key.backStyle = BackStyle::Transparent;
  key.autoSize = true;
  key.setBounds(0, 540, 780, 435);
  const struct {
    const char* caption;
    int cube, left, top;
  } entries[] = {{"White cube", 3, 0, 960},
                 {"Red cube", 4, 60, 1200},
                 {"Black cube", 2, 120, 1440},
                 {"Blue cube", 1, 220, 1680},
                 {"White cube", 3, 320, 1920}};
  for (int i = 0; i < 5; ++i) {
    Label& entry = dress(make(keyEntries, "keyEntries", i), entries[i].caption,
                         edgeColour[static_cast<std::size_t>(entries[i].cube)], palette::boardGrey, 8.25, true);
    entry.backStyle = BackStyle::Transparent;
    entry.autoSize = true;
    entry.setBounds(entries[i].left, entries[i].top, 1000, 195);
  }
  Label& tip = dress(make(gridTip, "gridTip"),
                     "If you are not familiar with this level and are confused, turn on the grid on the top menu bar "
                     "to see possible moves",
                     palette::bluecolour, palette::boardGrey, 9.75, true);
  tip.backStyle = BackStyle::Transparent;
  tip.alignment = Alignment::Center;
  tip.setBounds(5400, 4560, 3855, 975);

  Image& picture = make(facePicture, "facePicture");
  picture.setBounds(0, 960, 1320, 1275);
  picture.picture = facePictureCanvas();
  picture.visible = false;
  const struct {
    const char* word;
    int left, top;
  } words[] = {{"back", 690, 1020},   {"top", 300, 1170},  {"right", 780, 1560},
               {"bottom", 300, 1980}, {"left", 140, 1560}, {"front", 300, 1590}};
  for (int face = 1; face <= 6; ++face) {
    Label& word = dress(make(faceWords, "faceWords", face), words[face - 1].word, colours::black, palette::boardGrey,
                        6.75, false);
    word.backStyle = BackStyle::Transparent;
    word.autoSize = true;
    word.setBounds(words[face - 1].left, words[face - 1].top, 450, 165);
    word.visible = false;
  }
}

void RingBoard::designStatus() {
  PictureBox& strip = make(spectrumStrip, "spectrumStrip");
  strip.setBounds(1680, 120, 3690, 30);
  strip.setPicture(shell::spectrum(246, 2));

  Label& status = dress(make(statusLine, "statusLine"), "Click a line to begin playing", palette::bluecolour,
                        palette::panelGrey, 8.25, false);
  statusColourTurn = shell::Player::Blue;
  // Between New game and the drawing's stubs, as wide and tall as its
  // longest caption is set at the smallest sizes.
  status.setBounds(1500, 180, 4020, 375);
  status.fixedBorder = true;
  status.alignment = Alignment::Center;

  const struct {
    Ctl<Label>&name, &marker, &score;
    const char *nameId, *markerId, *scoreId, *caption;
    Colour plate, count;
    int top;
  } players[] = {{bluePlayerName, blueTurnMarker, blueScore, "bluePlayerName", "blueTurnMarker", "blueScore",
                  " Player 1:", palette::bluecolour, palette::bluecolour, 120},
                 {redPlayerName, redTurnMarker, redScore, "redPlayerName", "redTurnMarker", "redScore",
                  " Player 2:", palette::darkredcolour, palette::redcolour, 825}};
  // Each name and marker reaches left into the free room over the drawing
  // and down to the next player's, as wide and tall as their captions are
  // set at the smallest sizes.
  for (const auto& p : players) {
    dress(make(p.name, p.nameId), p.caption, colours::white, p.plate, 8.25, false).setBounds(5640, p.top, 1335, 360);
    Label& marker =
        dress(make(p.marker, p.markerId), "Your turn", palette::markerMagenta, palette::countBack, 8.25, false);
    marker.setBounds(5640, p.top + 345, 1335, 345);
    marker.fixedBorder = true;
    marker.alignment = Alignment::Center;
    Label& score = dress(make(p.score, p.scoreId), "0", p.count, palette::countBack, 18, true);
    score.setBounds(7080, p.top, 975, 495);
    score.alignment = Alignment::Right;
    score.fixedBorder = true;
  }
  redTurnMarker->visible = false;

  // The drawings leave room for the results above "Outer Red cube", where
  // the list takes the whole height, and beside the counts of the game,
  // where each player's running total stands under its heading.
  ListBox& results = make(resultsList, "resultsList");
  results.setBounds(13500, 0, 4110, 1140);
  results.backColour = palette::panelGrey;
  results.visible = false;
  shell::buildTotals(*this, {.blueHeading = {8160, 0, 1215, 240},
                             .redHeading = {8160, 570, 1215, 240},
                             .blueSubtotal = {8160, 195, 1215, 390},
                             .redSubtotal = {8160, 765, 1215, 375},
                             .redColour = edgeColour[4],
                             .headingAlignment = forms::Alignment::Right,
                             .boldTotals = false,
                             .shown = false});

  Label& last = dress(make(lastMove, "lastMove"), "Last move: ", lastMoveColour, palette::boardGrey, 8.25, true);
  last.backStyle = BackStyle::Transparent;
  last.autoSize = true;
  last.setBounds(9840, 9240, 1200, 195);
  Label& moves =
      dress(make(movesLeft, "movesLeft"), shell::movesLeftText(80), colours::yellow, palette::boardGrey, 8.25, true);
  moves.backStyle = BackStyle::Transparent;
  moves.alignment = Alignment::Center;
  moves.setBounds(11280, 9240, 1695, 375);
  Label& count = dress(make(safeMovesLeft, "safeMovesLeft"), shell::movesLeftText(80, superHintWords), hintColour,
                       palette::boardGrey, 8.25, true);
  count.backStyle = BackStyle::Transparent;
  count.autoSize = true;
  count.setBounds(9240, 9480, 2300, 195);
  count.visible = false;
  Label& name = dress(make(gameName, "gameName"), "Game = Ostrel", palette::bluecolour, palette::panelGrey, 8.25, true);
  // Right of "Inside Blue cube" and the stub leaving its corner, so that
  // the box hides none of the drawing.
  name.setBounds(8640, 10200, 4815, 255);
  name.fixedBorder = true;
  name.alignment = Alignment::Center;

  // The shadows first, so that the words lie above them.
  shell::buildGameOverWords(*this, gameOverWords,
                            {{2, "GAME", 6000, 3840, 4230, colours::darkGrey},
                             {3, "OVER", 6240, 5400, 4230, colours::darkGrey},
                             {0, "GAME", 5880, 3720, 4230, colours::black},
                             {1, "OVER", 6120, 5280, 4230, colours::black}},
                            true);

  ListBox& hints = make(hintsList, "hintsList");
  hints.setBounds(120, 2280, 1575, 2790);
  hints.backColour = palette::panelGrey;
  hints.foreColour = colours::black;
  hints.visible = false;
  hints.onClick = [this](int) { keypad.copyHint(*hintsList); };
  hints.onDblClick = [this](int) { playHint(); };

  CommandButton& button = make(newGameButton, "newGameButton");
  button.caption = "New game";
  // Clear of the top of "Key:" below it.
  button.setBounds(180, 120, 1215, 420);
  shell::wireNewGame(button, [this] { newGame(); });

  keypad.build(*this, 1560, 9240, {[this] { playTypedMove(); }, [](int) {}, [this] { return gameover == 0; }});
  // The keys as a telephone's, small, in the corner under the drawings.
  for (int digit = 1; digit <= 9; ++digit)
    keypad.digits[digit].setBounds(120 + 480 * ((digit - 1) % 3), 9000 + 480 * ((digit - 1) / 3), 375, 375);
  keypad.digits[0].setBounds(1560, 9960, 495, 375);
  for (int digit = 0; digit <= 9; ++digit) keypad.digits[digit].font.size = 9.75;
  keypad.entry->setBounds(1560, 9240, 735, 405);
  keypad.entry->font.size = 12;
  keypad.clearButton->caption = "Clear";
  keypad.clearButton->setBounds(2400, 9285, 855, 375);
  keypad.clearButton->font.size = 9.75;
  keypad.clearButton->font.bold = false;
  keypad.enterButton->setBounds(2280, 9840, 1095, 495);
  keypad.enterButton->font.size = 9.75;
}

void RingBoard::designMenus() {
  shell::buildGameMenu(*this, services_, gameMenu, newGameItem, exitItem, aboutItem, [this] { newGame(); },
                       {.caption = "Game",
                        .exitShortcut = false,
                        .serverModeItem = &serverModeItem,
                        .clientModeItem = &clientModeItem,
                        .networkNotice = [this] { shell::networkNotice(runtime(), networkText); }});

  auto table = shell::gamelaunch(services_.boards());
  table[0].caption = "Grendale Plexor 2014 in 2D";
  table[1].caption = "Thwonk Plexor 2014 in 3D";
  table[2].caption = "Quellspan Plexor 2014 in 4D  (THIS VERSION!)";
  otherGames.build(*this, services_, shell::WindowId::ring, table);

  MenuItem& games = menu(gamesMenu, "gamesMenu", "Games Menu");
  const struct {
    int index;
    const char* caption;
  } items[] = {{Ostrel, "Ostrel"},
               {0, "-"},
               {ThwonkClassic, "Thwonk  (Classic)"},
               {ThwonkSetCount, "Thwonk  (Set count)"},
               {0, "-"},
               {LineThwonk, "Line Thwonk  (with edge stacked Quellspans - Easier)"},
               {0, "-"},
               {SuperClassic, "Super Thwonk Plus  (Classic)"},
               {SuperSetCount, "Super Thwonk Plus  (Set count)"},
               {0, "-"},
               {LineThwonkMove, "Bonus game - Line Thwonk (with Thwonk move)"}};
  for (const auto& item : items) {
    if (std::string(item.caption) == "-") {
      separator(&games);
      continue;
    }
    menu(gameItems, "gameItems", item.index, item.caption, &games).onClick = [this](int index) { chooseGame(index); };
  }
  gameItems[LineThwonk].checked = true;

  MenuItem& options = menu(optionsMenu, "optionsMenu", "Options");
  const char* players[] = {"One player", "Two Player"};
  for (int i = 0; i <= 1; ++i)
    menu(playerItems, "playerItems", i, players[i], &options).onClick = [this](int index) { choosePlayers(index); };
  playerItems[0].checked = true;
  separator(&options);
  MenuItem& hide = menu(hideMovesItem, "hideMovesItem", "Hide non-scoring moves in Thwonk games", &options);
  hide.checked = true;
  hide.onClick = [this](int) { hideMovesItem->checked = !hideMovesItem->checked; };
  separator(&options);
  shell::buildHintItems(
      *this, options, {hintItem, "Hint when no good moves left (computer)", [this] { toggleHint(); }},
      {superHintItem, "Super Hint: How many non-scoring moves left (your turn)", [this] { toggleSuperHint(); }},
      {bestHintItem, "Best Hint: Tell you what non-scoring moves are left", [this] { toggleBestHint(); }});

  shell::buildGridMenu(*this, gridMenu, showGridItem, [this] { toggleGrid(); });
  keypad.buildMenuWithToggle(*this, keypadMenu, showKeypadItem, [this] { toggleKeypad(); });

  shell::buildHelpMenu(*this, services_, "Rules and Help", helpMenu, helpItem, helpAboutItem, "&About...");
}

// ---- load -----------------------------------------------------------------

void RingBoard::onLoad() {
  // The design shows no count: a window opened again holds none from its last visit.
  claimCounts = {};
  computerPlaysRed = true;  // as the design checks "One player"
  networkPanel.fit(*this);
  keypad.show(false);
  keypad.clearButton->visible = false;
  resultsList->addItem(" ");
  for (int square = 1; square <= squares; ++square) {
    circles[square].visible = false;
    circles[square].caption.clear();
    boxMarkers[square].visible = false;
  }
  for (int line = 1; line <= lines; ++line) lineNumbers[line].visible = false;
  height = 11800;
  width = 17800;
  shell::centreBoardWindow(*this, 300);
  turn = shell::Player::Blue;
  resetPoints();  // the design's counts: the line game's points start again
  movesleft = 80;
  // A board opened again is the board of its first opening: nothing of the
  // last visit's game may refuse a move, hold the board busy or end it.
  forms::clearTables(lineowner, sideowner, celltaken, cellscored, nobodysline, heldsquare, lostsquare);
  busy = 0;
  gameover = 0;
  computerOpening_ = false;
  chooseGame(LineThwonk);
  // The window's first New game opens with Red.
  nextOpener = firstOpener;
}

}  // namespace ring
