// The panel round a 2D board: the status line, the game's name, each
// player's name, "Your turn" marker and count, the results list with its
// headings and running totals, GAME OVER, the New game button and the move
// clock's strip. Every 2D board lays out the same controls under the same
// names; only where they stand differs, and that is all a board passes.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "forms/form.h"
#include "forms/runtime.h"
#include "shell/menu_items.h"
#include "shell/menu_lock.h"
#include "shell/other_games.h"
#include "shell/palette.h"
#include "shell/player.h"
#include "shell/results.h"
#include "shell/sub_levels.h"
#include "shell/sudden_death.h"

namespace shell {

// The panel's controls, under the names every 2D board gives them. A board
// window derives from this beside forms::Form.
struct GamePanel {
  forms::Ctl<forms::Label> statusLine;  // its text colour is the player to move
  forms::Ctl<forms::Label> gameName;
  forms::Ctl<forms::Label> blueScore, redScore;            // the counts of the game under way
  forms::Ctl<forms::Label> bluePlayerName, redPlayerName;  // " Player 1:", " Player 2:"
  forms::Ctl<forms::Label> blueTurnMarker, redTurnMarker;  // "Your turn"
  forms::Ctl<forms::Label> blueHeading, redHeading;        // over the results list's columns
  forms::Ctl<forms::Label> blueSubtotal, redSubtotal;      // the running totals under it
  Counts resultTotals;                                     // and as numbers, from zero at every load
  forms::Ctl<forms::ListBox> resultsList;
  forms::Array<forms::Label> gameOverWords;  // "GAME", "OVER" (0, 1) and their shadows (2, 3)
  forms::Ctl<forms::CommandButton> newGameButton;
  forms::Ctl<forms::Label> clockText;  // the move clock's time left, never shown
  SuddenDeath suddenDeath;             // its menu under Options, the move clock and its strip
};

// The menus every 2D board window has, under the names they all give them.
struct GameMenus {
  forms::Ctl<forms::MenuItem> gameMenu, newGameItem, exitItem, aboutItem;
  OtherGames otherGames;
  SubLevels subLevels;  // Grendale or Orbfield, where the board has them
  forms::Ctl<forms::MenuItem> gamesMenu;
  forms::Array<forms::MenuItem> gameItems;  // indexed by the board's games
  forms::Ctl<forms::MenuItem> optionsMenu;
  forms::Array<forms::MenuItem> playerItems;  // 0 one player against the computer, 1 two players
  forms::Ctl<forms::MenuItem> helpMenu, helpItem, helpAboutItem;

  // A game under way locks the choice of board, sub-level, game and players.
  MenuLock menuLock{&otherGames.menu, &subLevels.menu, &gamesMenu, &optionsMenu};
};

// What the panel and its builder ask of a 2D board: a window with the
// panel's and the menus' controls under their common names, and its New
// game, which the button starts.
template <typename Board>
concept PanelBoard = std::derived_from<Board, forms::Form> && std::derived_from<Board, GamePanel> &&
    std::derived_from<Board, GameMenus> && requires(Board& b) {
  b.newGame();
};

// New game's first steps on a 2D board: the menus open again, the move
// clock stops with its strip full, the players' items stay as they are
// checked, and the game it begins is opened by the board's `nextOpener`,
// whom it returns.
template <PanelBoard Board>
requires requires(Board& b) { b.nextOpener = Player::Red; }
Player beginNewGame(Board& b) {
  const bool twoPlayers = b.playerItems[1].checked;
  b.menuLock.open();
  b.suddenDeath.cover->width = b.suddenDeath.strip->width;
  b.suddenDeath.stop();
  const Player opener = takeOpening(b.nextOpener);
  b.playerItems[0].checked = !twoPlayers;
  b.playerItems[1].checked = twoPlayers;
  return opener;
}

struct Place {
  int left, top, width, height;
};

// The "Blue points" and "Red points" headings over the results list and the
// running totals under it, in the players' colours, on the window or inside
// a panel of it. Transparent, as a heading or the two totals' rectangles
// may overlap.
struct TotalsLayout {
  Place blueHeading, redHeading, blueSubtotal, redSubtotal;
  forms::Control* container = nullptr;
  forms::Colour redColour = palette::redcolour;
  forms::Alignment headingAlignment = forms::Alignment::Left;
  // Blue's heading set at the right of its box, which reaches left over the
  // rounds' words: shrunk, its figures take the room there and keep more
  // than a word's gap from Red's, which read as one line with them closer.
  bool blueHeadingEndsItsBox = false;
  bool boldTotals = true;
  bool shown = true;
};

template <typename Board>
void buildTotals(Board& b, const TotalsLayout& l) {
  using namespace forms;
  const struct {
    Ctl<Label>&heading, &subtotal;
    const char *headingName, *subtotalName, *caption;
    Colour colour;
    const Place &headingPlace, &subtotalPlace;
  } columns[] = {{b.blueHeading, b.blueSubtotal, "blueHeading", "blueSubtotal", "Blue points", palette::bluecolour,
                  l.blueHeading, l.blueSubtotal},
                 {b.redHeading, b.redSubtotal, "redHeading", "redSubtotal", "Red points", l.redColour, l.redHeading,
                  l.redSubtotal}};
  // The totals start at zero with the captions that show them.
  if constexpr (requires { b.resultTotals; }) b.resultTotals = {};
  for (const auto& c : columns) {
    Label& heading =
        dress(b.make(c.heading, c.headingName, l.container), c.caption, c.colour, palette::boardGrey, 8.25, true);
    heading.backStyle = BackStyle::Transparent;
    heading.alignment = l.blueHeadingEndsItsBox && &c == &columns[0] ? Alignment::Right : l.headingAlignment;
    heading.setBounds(c.headingPlace.left, c.headingPlace.top, c.headingPlace.width, c.headingPlace.height);
    heading.visible = l.shown;
    Label& subtotal =
        dress(b.make(c.subtotal, c.subtotalName, l.container), "0", c.colour, palette::boardGrey, 18, l.boldTotals);
    subtotal.backStyle = BackStyle::Transparent;
    subtotal.alignment = Alignment::Right;
    subtotal.setBounds(c.subtotalPlace.left, c.subtotalPlace.top, c.subtotalPlace.width, c.subtotalPlace.height);
    subtotal.visible = l.shown;
  }
}

// A board window's first design steps: its title, a border the player may
// resize, the board's grey and the menus, and only then its size, which
// the menu bar would otherwise change.
inline void designBoardWindow(forms::Form& window, const char* caption, int width, int height,
                              const std::function<void()>& designMenus) {
  window.caption = caption;
  window.borderStyle = forms::FormBorder::Sizable;
  window.backColour = palette::boardGrey;
  designMenus();
  window.width = width;
  window.height = height;
}

// A board window in the middle of the screen, `raise` twips above it, at the
// size it shows at: the player's, from wherever the player moved it.
inline void centreBoardWindow(forms::Form& window, int raise) {
  forms::Host& host = window.runtime().host();
  const forms::WindowSize shown = host.windowSize(window);
  window.left = host.screenWidth() / 2 - shown.width / 2;
  window.top = host.screenHeight() / 2 - shown.height / 2 - raise;
}

// A side panel of the game's results on a 3D board: ">" beside the board
// opens it, a button inside it closes it again; the headings, the totals
// and the results list lie in it.
struct ScorePanelControls {
  forms::Ctl<forms::CommandButton>& openButton;
  forms::Ctl<forms::PictureBox>& panel;
  forms::Ctl<forms::CommandButton>& closeButton;
};
struct ScorePanelLayout {
  Place openButton, panel, results, closeButton;
  const char* closeCaption;
  TotalsLayout totals;  // its places inside the panel
  bool shown;           // open when the window opens, its opener hidden
};

template <typename Board>
void buildScorePanel(Board& b, ScorePanelControls c, const ScorePanelLayout& l, std::function<void()> open,
                     std::function<void()> close) {
  using namespace forms;
  auto place = [](Control& control, const Place& p) { control.setBounds(p.left, p.top, p.width, p.height); };
  CommandButton& opener = b.make(c.openButton, "openScorePanelButton");
  opener.caption = ">";
  place(opener, l.openButton);
  opener.visible = !l.shown;
  opener.onClick = [open = std::move(open)](int) { open(); };

  PictureBox& panel = b.make(c.panel, "scorePanel");
  place(panel, l.panel);
  panel.backColour = palette::boardGrey;
  panel.visible = l.shown;
  TotalsLayout totals = l.totals;
  totals.container = &panel;
  buildTotals(b, totals);
  ListBox& results = b.make(b.resultsList, "resultsList", &panel);
  place(results, l.results);
  results.backColour = palette::countBack;
  countsUnderHeadings(results, *b.blueHeading, *b.redHeading, doubleTab);
  CommandButton& closer = b.make(c.closeButton, "closeScorePanelButton", &panel);
  closer.caption = l.closeCaption;
  place(closer, l.closeButton);
  closer.onClick = [close = std::move(close)](int) { close(); };
}

// The panel and its opener take turns: one shows while the other is hidden.
inline void showScorePanel(forms::PictureBox& panel, forms::CommandButton& openButton, bool shown) {
  panel.visible = shown;
  openButton.visible = !shown;
}

// Where a board puts nothing else, its controls stand where most 2D boards
// have them.
struct GamePanelLayout {
  std::string status;  // the status line's first text
  Place statusLine, gameName;
  // Each player's name and marker as wide as their captions are set at half
  // size, where the smallest face that reads is wider than the design's
  // scaled: their boxes then hold them, with no plate hanging past.
  Place bluePlayerName{1440, 120, 1215, 225}, blueTurnMarker{1440, 360, 1215, 255}, blueScore{2700, 120, 735, 495};
  Place redPlayerName{7980, 120, 1215, 225}, redTurnMarker{7980, 360, 1215, 255}, redScore{9240, 120, 735, 495};
  // Blue's heading ends where its caption ends at the design's size, Red's
  // starts a little further on.
  Place blueHeading{8040, 720, 1650, 255}, redHeading{9870, 720, 975, 255};
  Place blueSubtotal, redSubtotal, resultsList;
  // "GAME" and "OVER" at their top left corners; each shadow lies 120
  // twips to the right and below.
  int gameLeft, gameTop, overLeft, overTop;
  forms::Colour gameOverColour = palette::flashcolour;
  bool boldMarkers = false;
  int stripLeft, stripTop;
  Place clockText;  // the clock's time left, never shown
};

template <PanelBoard Board>
void buildGamePanel(Board& b, const GamePanelLayout& l) {
  using namespace forms;
  auto place = [](Control& c, const Place& p) { c.setBounds(p.left, p.top, p.width, p.height); };
  auto framed = [&](Ctl<Label>& handle, const char* name, const std::string& text, const Place& p) {
    Label& label = dress(b.make(handle, name), text, palette::bluecolour, palette::panelGrey, 9.75, true);
    place(label, p);
    label.fixedBorder = true;
    label.alignment = Alignment::Center;
  };
  framed(b.statusLine, "statusLine", l.status, l.statusLine);
  framed(b.gameName, "gameName", "Game = Ostrel", l.gameName);

  const struct {
    Ctl<Label>&player, &marker, &score;
    const char *playerName, *markerName, *scoreName, *caption;
    Colour colour;
    const Place &playerPlace, &markerPlace, &scorePlace;
  } sides[] = {{b.bluePlayerName, b.blueTurnMarker, b.blueScore, "bluePlayerName", "blueTurnMarker", "blueScore",
                " Player 1:", palette::bluecolour, l.bluePlayerName, l.blueTurnMarker, l.blueScore},
               {b.redPlayerName, b.redTurnMarker, b.redScore, "redPlayerName", "redTurnMarker", "redScore",
                " Player 2:", palette::redcolour, l.redPlayerName, l.redTurnMarker, l.redScore}};
  for (const auto& s : sides) {
    Label& score = dress(b.make(s.score, s.scoreName), "0", s.colour, palette::countBack, 24, true);
    place(score, s.scorePlace);
    score.alignment = Alignment::Right;
    place(dress(b.make(s.player, s.playerName), s.caption, colours::white, s.colour, 8.25, true), s.playerPlace);
    Label& marker = dress(b.make(s.marker, s.markerName), "Your turn", palette::markerPurple, palette::countBack, 8.25,
                          l.boldMarkers);
    place(marker, s.markerPlace);
  }
  b.redTurnMarker->visible = false;

  buildTotals(b, {.blueHeading = l.blueHeading,
                  .redHeading = l.redHeading,
                  .blueSubtotal = l.blueSubtotal,
                  .redSubtotal = l.redSubtotal,
                  .blueHeadingEndsItsBox = true});
  ListBox& results = b.make(b.resultsList, "resultsList");
  place(results, l.resultsList);
  results.backColour = palette::countBack;
  countsUnderHeadings(results, *b.blueHeading, *b.redHeading, "\t");

  // The shadows first, so that the words lie above them.
  buildGameOverWords(b, b.gameOverWords,
                     {{2, "GAME", l.gameLeft + 120, l.gameTop + 120, 4230, colours::darkGrey},
                      {3, "OVER", l.overLeft + 120, l.overTop + 120, 4080, colours::darkGrey},
                      {0, "GAME", l.gameLeft, l.gameTop, 4230, l.gameOverColour},
                      {1, "OVER", l.overLeft, l.overTop, 4080, l.gameOverColour}});

  CommandButton& button = b.make(b.newGameButton, "newGameButton");
  button.caption = "New game";
  button.setBounds(180, 180, 1215, 495);
  wireNewGame(button, [&b] { b.newGame(); });

  SuddenDeathLayout clock;
  clock.stripLeft = l.stripLeft;
  clock.stripTop = l.stripTop;
  b.suddenDeath.build(b, *b.optionsMenu, clock, {&b.statusLine, &b.blueTurnMarker, &b.redTurnMarker});
  Label& time = b.make(b.clockText, "clockText");
  place(time, l.clockText);
  time.visible = false;
  b.suddenDeath.clockText = &time;
}

}  // namespace shell
