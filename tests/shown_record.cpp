// The record of what a window has shown and the rules that say what its
// texts must read (shown_record.h).
#include "shown_record.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "forms/numbers.h"
#include "shell/palette.h"

namespace shown_record {

using shell::Player;

Figures::Figures(int count, int sides, int items)
    : count_(count),
      sides_(sides),
      side_(static_cast<std::size_t>(count * sides), 0),
      of_(static_cast<std::size_t>(items) + 1) {}

void Figures::setSide(int figure, int side, int item) {
  side_[static_cast<std::size_t>((figure - 1) * sides_ + side - 1)] = static_cast<std::int16_t>(item);
  auto& figures = of_[static_cast<std::size_t>(item)];
  if (std::find(figures.begin(), figures.end(), figure) == figures.end())
    figures.push_back(static_cast<std::int16_t>(figure));
}

bool Look::figureFlashing(int f) const {
  if (flashingRead) return flashing[static_cast<std::size_t>(f)];
  for (int k = 1; k <= figures->sides(); ++k)
    if (line[static_cast<std::size_t>(figures->side(f, k))] != Stroke::Yellow) return false;
  return true;
}

namespace {

bool drawn(Stroke s) { return s != Stroke::Absent && s != Stroke::Free; }

Stroke strokeOf(Player p) { return p == Player::Blue ? Stroke::Blue : p == Player::Red ? Stroke::Red : Stroke::Black; }

Mover moverOf(Player p) { return p == Player::Blue ? Mover::Blue : p == Player::Red ? Mover::Red : Mover::Nobody; }

Player opponent(Player p) { return shell::opponentOf(p); }

const char* nameOf(Mover m) {
  switch (m) {
    case Mover::Blue: return "Blue";
    case Mover::Red: return "Red";
    case Mover::Nobody: return "nobody";
    case Mover::Unknown: break;
  }
  return "?";
}

const char* nameOf(Player p) { return p == Player::Blue ? "Blue" : p == Player::Red ? "Red" : "nobody"; }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// What a look drew, or with `since` what changed from that look, for a
// fault's message: the lines by colour and the taken cells, so that a rare
// fault can be judged from its log.
std::string drawing(const Look& look, const Look* since = nullptr) {
  constexpr std::pair<Stroke, const char*> colours[] = {{Stroke::Blue, "Blue"},     {Stroke::Red, "Red"},
                                                        {Stroke::Yellow, "yellow"}, {Stroke::Black, "black"},
                                                        {Stroke::Other, "other"},   {Stroke::Free, "free"}};
  std::string out;
  const auto add = [&out](const char* what, const std::string& items) {
    if (!items.empty()) out += std::string(out.empty() ? "" : ", ") + what + items;
  };
  for (const auto& [stroke, name] : colours) {
    if (stroke == Stroke::Free && !since) continue;
    std::string lines;
    for (int l = 1; l <= look.lines; ++l) {
      const auto i = static_cast<std::size_t>(l);
      if (look.line[i] == stroke && (!since || since->line[i] != stroke)) lines += " " + forms::numText(l);
    }
    add((std::string(name) + " lines").c_str(), lines);
  }
  std::string taken, freed;
  for (int c = 1; c <= look.cells; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const bool isTaken = look.cell[i] == Spot::Taken, wasTaken = since && since->cell[i] == Spot::Taken;
    if (isTaken && !wasTaken) taken += " " + forms::numText(c);
    if (!isTaken && wasTaken) freed += " " + forms::numText(c);
  }
  add("cells taken", taken);
  add("cells free", freed);
  return out.empty() ? "nothing" : out;
}

// The figure `f` of the game shows all its sides in one player's colour.
Stroke holderOf(const Figures& figures, int f, const std::array<Stroke, maxLines + 1>& line) {
  const Stroke first = line[static_cast<std::size_t>(figures.side(f, 1))];
  if (first != Stroke::Blue && first != Stroke::Red) return Stroke::Free;
  for (int k = 2; k <= figures.sides(); ++k)
    if (line[static_cast<std::size_t>(figures.side(f, k))] != first) return Stroke::Free;
  return first;
}

// A caption that is a whole number, -1 for any other.
int wholeNumber(std::string_view text) {
  int n = -1;
  if (text.empty() || text.size() > 6) return -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  return error == std::errc() && end == text.data() + text.size() ? n : -1;
}

// The texts set against one thing the screen may say; `messages` null while
// only asking whether they agree.
class Texts {
 public:
  Texts(const Look& look, std::vector<std::string>* messages) : look_(look), messages_(messages) {}

  bool agree(const Said& said, const Said* earlier, bool computerMarkerMayStay) {
    ok_ = true;
    movesLeft(said);
    superHint(said);
    lastMove(said, earlier);
    counts(said, earlier);
    toMove(said, computerMarkerMayStay);
    return ok_;
  }

 private:
  // The words are put together only where they are wanted.
  template <class Words>
  void fault(Words words) {
    ok_ = false;
    if (messages_) messages_->push_back(words());
  }

  // "N moves left", "1 move left", the bare number, or "No moves left".
  void movesLeft(const Said& said) {
    const forms::Label* label = look_.movesLeft;
    if (!label || !label->visible || label->caption.empty() || said.movesLeft < 0) return;
    const std::string_view text = label->caption;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    const std::string_view rest = text.substr(digits);
    int shown = -1;
    if (rest.empty() || rest == " moves left" || rest == " move left")
      shown = wholeNumber(text.substr(0, digits));
    else if (text == "No moves left")
      shown = 0;
    if (shown != said.movesLeft)
      fault([&] {
        return "the moves left read \"" + label->caption + "\" while " + forms::numText(said.movesLeft) + " are left";
      });
  }

  // "N non-scoring moves left", or "No non-scoring moves left".
  void superHint(const Said& said) {
    const forms::Label* label = look_.superHint;
    if (!label || !label->visible || said.safeLeft < 0) return;
    constexpr std::string_view words = " non-scoring moves left";
    const std::string_view text = label->caption;
    int shown = -1;
    if (text == "No non-scoring moves left")
      shown = 0;
    else if (text.size() > words.size() && text.substr(text.size() - words.size()) == words)
      shown = wholeNumber(text.substr(0, text.size() - words.size()));
    if (shown != said.safeLeft)
      fault([&] {
        return "the Super Hint reads \"" + label->caption + "\" while " + forms::numText(said.safeLeft) +
               " lines are safe";
      });
  }

  void lastMove(const Said& said, const Said* earlier) {
    const forms::Label* label = look_.lastMove;
    if (!label || !label->visible || said.lastMoveCount == 0) return;
    constexpr std::string_view prefix = "Last move:";
    std::string_view rest = label->caption;
    if (rest.substr(0, prefix.size()) == prefix) rest.remove_prefix(prefix.size());
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const int shown = wholeNumber(rest);
    const auto names = [shown](const Said& s) {
      for (int i = 0; i < s.lastMoveCount; ++i)
        if (s.lastMoves[static_cast<std::size_t>(i)] == shown) return true;
      return false;
    };
    if (names(said)) return;
    if (said.lastMayStay && (rest.empty() || (earlier && names(*earlier)))) return;
    fault([&] {
      std::string expected;
      for (int i = 0; i < said.lastMoveCount; ++i)
        expected += (i ? " or " : "") + forms::numText(said.lastMoves[static_cast<std::size_t>(i)]);
      return "\"" + label->caption + "\" while the last move is " + expected;
    });
  }

  void counts(const Said& said, const Said* earlier) {
    if (!said.countsKnown || !look_.blueCount || !look_.redCount) return;
    const int blue = wholeNumber(look_.blueCount->caption), red = wholeNumber(look_.redCount->caption);
    const auto reads = [&](const Said& s) { return blue == s.blue && red == s.red; };
    if (reads(said) || (said.countsMayStay && earlier && earlier->countsKnown && reads(*earlier))) return;
    // A board that scores each figure as it flashes: the figures up to the one
    // flashing now.
    if (look_.scoresEachFlash && look_.figures)
      for (int i = 0; i < said.completedCount; ++i) {
        if (!look_.figureFlashing(said.completed[static_cast<std::size_t>(i)])) continue;
        Said partly = said;
        partly.blue = said.blueBefore + (said.scorer == Mover::Blue ? i + 1 : 0);
        partly.red = said.redBefore + (said.scorer == Mover::Red ? i + 1 : 0);
        if (reads(partly)) return;
      }
    fault([&] {
      return "the counts read " + look_.blueCount->caption + " - " + look_.redCount->caption + " while Blue holds " +
             forms::numText(said.blue) + " and Red " + forms::numText(said.red);
    });
  }

  // The markers and the status line name the player to move, or nobody.
  void toMove(const Said& said, bool computerMarkerMayStay) {
    if (said.toMove == Mover::Unknown) return;
    const auto may = [&](Mover named) {
      return named == said.toMove || (computerMarkerMayStay && named == Mover::Red);
    };
    if (look_.blueMarker && look_.blueMarker->visible && !may(Mover::Blue))
      fault([&] { return std::string("Blue's turn marker shows while ") + nameOf(said.toMove) + " is to move"; });
    if (look_.redMarker && look_.redMarker->visible && !may(Mover::Red))
      fault([&] { return std::string("Red's turn marker shows while ") + nameOf(said.toMove) + " is to move"; });
    if (!look_.status) return;
    const std::string& text = look_.status->caption;
    if (!contains(text, "turn") && !contains(text, "again")) return;
    if ((contains(text, "Blue") && !may(Mover::Blue)) || (contains(text, "Red") && !may(Mover::Red)))
      fault([&] { return "the status line reads \"" + text + "\" while " + nameOf(said.toMove) + " is to move"; });
  }

  const Look& look_;
  std::vector<std::string>* messages_;
  bool ok_ = true;
};

// The player a status line's colour names: Blue's, or one of the reds the
// boards give Red's turn; nobody for any other colour (black "Thwonk!").
Mover namedByColour(forms::Colour c) {
  namespace palette = shell::palette;
  if (c == palette::bluecolour) return Mover::Blue;
  if (c == palette::redcolour || c == palette::redtextcolour || c == palette::darkredcolour) return Mover::Red;
  return Mover::Nobody;
}

// Whoever the record takes to be moving, a player reads the turn from the
// marker and from the status line's colour alike: where one marker shows, a
// status line in a player's colour names that same player, also before a
// game's first move, which the record does not judge.
void statusColourAgreesWithTheMarker(const Look& look, const char* who, std::vector<std::string>& faults) {
  if (!look.status || look.status->caption.empty() || !look.blueMarker || !look.redMarker) return;
  const bool blue = look.blueMarker->visible, red = look.redMarker->visible;
  if (blue == red) return;
  const Mover marked = blue ? Mover::Blue : Mover::Red, coloured = namedByColour(look.status->foreColour);
  if (coloured == Mover::Nobody || coloured == marked) return;
  faults.push_back(std::string(who) + ": the status line \"" + look.status->caption + "\" shows in " +
                   nameOf(coloured) + "'s colour under " + nameOf(marked) + "'s turn marker");
}

}  // namespace

// What changed since the last look.
struct Record::Move {
  std::array<std::int16_t, maxLines> lines{};  // free before, drawn now
  int lineCount = 0;
  std::array<std::int16_t, maxLines> recoloured{};  // drawn before, in another colour now (claims, Line Thwonk)
  int recolouredCount = 0;
  std::array<std::int16_t, maxCells> cells{};  // free before, taken now
  int cellCount = 0;
  bool blue = false, red = false, black = false, yellow = false;
  bool flash = false;  // a new line shows yellow in a completed figure's flash:
                       // its drawer's move, shown
  int resolved = 0;    // yellow lines that took their colour
  bool resolvedRed = true, resolvedBlue = true;
  bool any() const { return lineCount + recolouredCount + cellCount > 0; }
};

// A cell once taken stays taken: a claim game's recount may take a cell
// and leave no mark that lasts.
Record::Record() : deferredMove_(std::make_unique<Move>()) {}
Record::~Record() = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(Record&&) noexcept = default;

int Record::freeNow(const Look& look) const {
  int free = 0;
  if (look.play == Play::Claims) {
    for (int c = 1; c <= look.cells; ++c)
      free +=
          look.cell[static_cast<std::size_t>(c)] != Spot::Absent && cell_[static_cast<std::size_t>(c)] == Spot::Free;
  } else {
    for (int l = 1; l <= look.lines; ++l) free += look.line[static_cast<std::size_t>(l)] == Stroke::Free;
    free += laterLines_;
  }
  return free;
}

bool Record::clean(const Look& look) const {
  for (int l = 1; l <= look.lines; ++l)
    if (drawn(look.line[static_cast<std::size_t>(l)])) return false;
  for (int c = 1; c <= look.cells; ++c)
    if (look.cell[static_cast<std::size_t>(c)] == Spot::Taken) return false;
  return true;
}

// A clean board, as New game lays it out.
void Record::restart(const Look& look, bool newGame) {
  const bool named = now_.toMove == Mover::Blue || now_.toMove == Mover::Red;
  const Mover kept =
      newGame && look.newGameKeepsMover && !look.onePlayer && !key_.onePlayer && named ? now_.toMove : Mover::Unknown;
  started_ = true;
  key_.play = look.play;
  key_.game = look.game;
  key_.onePlayer = look.onePlayer;
  key_.lines = look.lines;
  key_.cells = look.cells;
  line_.fill(Stroke::Free);
  yellow_.fill(false);
  cell_.fill(Spot::Free);
  scored_.fill(false);
  blue_ = red_ = 0;
  countsKnown_ = true;
  now_ = {};
  now_.toMove = kept;
  // Everything in play is free on the clean board, also where the look
  // already shows an opening played on it.
  now_.movesLeft = 0;
  if (look.play == Play::Claims) {
    for (int c = 1; c <= look.cells; ++c) now_.movesLeft += look.cell[static_cast<std::size_t>(c)] != Spot::Absent;
  } else {
    for (int l = 1; l <= look.lines; ++l) now_.movesLeft += look.line[static_cast<std::size_t>(l)] != Stroke::Absent;
  }
  now_.countsKnown = true;
  countSafe(look, now_);
  before_ = now_;
  computerStep_ = false;
  deferred_ = false;
  lastMoveText_ = "a clean board";
}

void Record::check(const Look& look, const char* who, std::vector<std::string>& faults) {
  const Look before = lastLook_;
  lastLook_ = look;
  if (look.play == Play::None) {
    started_ = false;
    return;
  }
  statusColourAgreesWithTheMarker(look, who, faults);
  const bool sameGame = started_ && look.play == key_.play && look.game == key_.game && look.lines == key_.lines &&
                        look.cells == key_.cells;
  if (!sameGame) {
    // A board laid out anew mid-game is followed from its next clean board.
    restart(look, false);
    trusted_ = clean(look);
    return;
  }
  if (clean(look)) {
    restart(look, true);
    trusted_ = true;
  }
  const bool playersChanged = look.onePlayer != key_.onePlayer;
  if (playersChanged) {
    // A change of players may hand the move on by the board's own rule (the
    // wall gives it to the person): nobody is named until the next move.
    key_.onePlayer = look.onePlayer;
    now_.toMove = before_.toMove = Mover::Unknown;
  }
  if (!trusted_) return;

  // New game cleared the board since the last look, and what shows now was
  // played on the clean board (an opening). Only the lines tell: a cell's
  // mark may go while the cell stays taken.
  // A line game's line never changes hands, and shows yellow again only in
  // a flash of its figure: anything else is a line of the new board.
  bool cleared = false;
  for (int l = 1; l <= look.lines && !cleared; ++l) {
    const auto i = static_cast<std::size_t>(l);
    const Stroke was = line_[i], shows = look.line[i];
    cleared = drawn(was) && shows == Stroke::Free;
    // A line held yellow as one player's move (the computer's, or a flash's
    // drawer's) and settled now in the other player's colour changed hands.
    // A yellow line whose player the record does not know tells nothing.
    if (look.play == Play::Lines && !cleared && yellow_[i]) {
      cleared = (was == Stroke::Blue && shows == Stroke::Red) || (was == Stroke::Red && shows == Stroke::Blue);
      continue;
    }
    if (look.play != Play::Lines || cleared || !drawn(was) || shows == was) continue;
    if (shows == Stroke::Yellow) {
      cleared = true;
      if (look.figures)
        for (const std::int16_t f : look.figures->of(l)) cleared = cleared && !look.figureFlashing(f);
    } else {
      cleared = (shows == Stroke::Blue || shows == Stroke::Red) && (was == Stroke::Blue || was == Stroke::Red);
    }
  }
  // Nor does the person draw while the computer's line shows yellow: a new
  // line of theirs beside a line still yellow since the last look is on a
  // board New game cleared, where the computer's answer is the line it
  // showed yellow before.
  if (!cleared && look.play == Play::Lines && computerStep_) {
    bool stillYellow = false, personsLine = false;
    for (int l = 1; l <= look.lines; ++l) {
      const auto i = static_cast<std::size_t>(l);
      stillYellow = stillYellow || (yellow_[i] && look.line[i] == Stroke::Yellow);
      personsLine = personsLine || (line_[i] == Stroke::Free && look.line[i] == Stroke::Blue);
    }
    cleared = stillYellow && personsLine;
  }
  // A claim game's claim paints over the lines of the cells beside it, so a
  // repainted line alone does not tell. New game does: by claims of both
  // players that paint over every line drawn at the last look (no game's
  // claims repaint all the lines of the claims before them), or, where the
  // computer's claims show yellow first, by a claim in Red shown at once over
  // lines drawn before, New game's opening, which may paint over every line of
  // the board it cleared.
  if (!cleared && look.play == Play::Claims) {
    bool redOnly = true, blue = false, red = false, overDrawn = false, everyOneOver = true;
    for (int l = 1; l <= look.lines; ++l) {
      const auto i = static_cast<std::size_t>(l);
      const Stroke was = line_[i], shows = look.line[i];
      if (shows == was || (yellow_[i] && shows == Stroke::Yellow)) {
        everyOneOver = everyOneOver && !drawn(was);
        continue;
      }
      if (!drawn(shows)) continue;
      redOnly = redOnly && shows == Stroke::Red;
      blue = blue || shows == Stroke::Blue;
      red = red || shows == Stroke::Red;
      overDrawn = overDrawn || drawn(was);
    }
    const bool opening = look.computerClaimsYellow && look.onePlayer && !computerStep_ &&
                         std::none_of(yellow_.begin(), yellow_.end(), [](bool y) { return y; }) && redOnly;
    cleared = overDrawn && ((blue && red && everyOneOver) || opening);
  }
  if (cleared) restart(look, true);
  cleared_ = cleared;
  const bool heldBefore = std::any_of(line_.begin(), line_.end(), drawn);
  // The person's lines beside nothing but the computer's opening, settled
  // now: the game goes on, or New game came between the looks, the person
  // opened it and the computer answered on the lines it had opened with. The
  // board is the same either way but for which of the two moves came last.
  bool openingAgain = !cleared && look.play == Play::Lines && look.onePlayer;
  bool opening = false, persons = false;
  for (int l = 1; l <= look.lines && openingAgain; ++l) {
    const auto i = static_cast<std::size_t>(l);
    const Stroke was = line_[i], shows = look.line[i];
    if (drawn(was)) {
      opening = true;
      openingAgain = was == Stroke::Red && shows == Stroke::Red;
    } else if (drawn(shows)) {
      persons = true;
      openingAgain = shows == Stroke::Blue;
    }
  }
  openingAgain = openingAgain && opening && persons;

  Move move;
  takeMove(look, move);
  if (move.resolved > 0 && deferred_ && !move.any()) {
    // The yellow has turned: its colour tells whose move it was.
    deferred_ = false;
    if (move.resolvedBlue || move.resolvedRed) {
      now_ = derive(look, *deferredMove_, move.resolvedBlue ? Player::Blue : Player::Red);
      lastMoveText_ = (move.resolvedBlue ? "Blue's " : "Red's ") + lastMoveText_.substr(lastMoveText_.find(' ') + 1);
    } else if (look.play == Play::Lines) {
      countsKnown_ = false;
    }
  }
  if (move.any()) {
    describe(look, move);
    if (openingAgain) {
      // Either move may be the last, and whoever completed a figure is not told.
      now_.toMove = Mover::Unknown;
      for (int l = 1; l <= look.lines && look.number; ++l)
        if (line_[static_cast<std::size_t>(l)] == Stroke::Red &&
            now_.lastMoveCount < static_cast<int>(now_.lastMoves.size()))
          now_.lastMoves[static_cast<std::size_t>(now_.lastMoveCount++)] = look.number(false, l);
      if (now_.completedCount > 0) countsKnown_ = now_.countsKnown = false;
      lastMoveText_ += ", or the computer's answer to it after New game";
    }
    if (untold_) {
      // The computer claimed while the person was to move: New game came
      // between the looks, its claims over those of the last look in their
      // colours. What it played is not told: follow again from a clean board.
      untold_ = false;
      trusted_ = false;
      return;
    }
  } else if (move.resolved > 0 && std::none_of(yellow_.begin(), yellow_.end(), [](bool y) { return y; })) {
    computerStep_ = false;
    if (const auto yellow = lastMoveText_.find(", shown yellow"); yellow != std::string::npos)
      lastMoveText_.erase(yellow);
  }
  // A move seen in the same look as the change may have come before it.
  if (playersChanged) now_.toMove = before_.toMove = Mover::Unknown;

  const bool fine = computerStep_ ? Texts(look, nullptr).agree(now_, &before_, true) ||
                                        Texts(look, nullptr).agree(before_, nullptr, false)
                                  : Texts(look, nullptr).agree(now_, &before_, false);
  if (fine) return;
  // A game with no opener between two players: New game keeps the mover,
  // but the game chosen again on the clean board, which its menu allows
  // until the first move, opens it with Blue.
  if (look.newGameKeepsMover && !look.onePlayer && now_.toMove == Mover::Red && clean(look)) {
    Said chosen = now_;
    chosen.toMove = Mover::Blue;
    if (Texts(look, nullptr).agree(chosen, nullptr, false)) {
      now_ = before_ = chosen;
      lastMoveText_ = "a clean board, its game chosen again";
      return;
    }
  }
  bool newGameFits = false;
  // The computer answers only on its turn: its line shown yellow where the
  // record had the person to move tells of a New game since the last look.
  const bool outOfTurn = computerStep_ && before_.toMove == Mover::Blue;
  // Nor does the computer's yellow line alone turning Red tell the old game
  // going on: New game came between the looks, its opening drew that same
  // line in Red at once, and the person's lines came back as they were.
  const bool yellowSettledRed =
      look.play == Play::Lines && look.onePlayer && !move.any() && move.resolved > 0 && move.resolvedRed;
  if (heldBefore && (move.lineCount > 0 || yellowSettledRed) && (!computerStep_ || outOfTurn) && !playersChanged &&
      readAsNewGame(look, newGameFits))
    return;
  if (heldBefore && !playersChanged && readAsOpeningBeforeTheSameClaims(look, before, move))
    return;
  const auto listed = [](const std::vector<std::string>& messages) {
    std::string out;
    for (std::size_t i = 0; i < messages.size(); ++i) out += (i ? "; " : "") + messages[i];
    return out;
  };
  std::vector<std::string> messages;
  Texts(look, &messages).agree(now_, &before_, computerStep_);
  std::string line = std::string(who) + ": after " + lastMoveText_ + ", " + listed(messages);
  if (newGameFits) line += " (nor as a New game that drew these lines since the last look)";
  if (computerStep_) {
    std::vector<std::string> asBefore;
    Texts(look, &asBefore).agree(before_, nullptr, false);
    line += " (nor does it all read as before the computer's move showed: " + listed(asBefore) + ")";
  }
  line += " [the look before: " + drawing(before) + "; this look: " + drawing(look) +
          "; changed: " + drawing(look, &before) + "]";
  faults.push_back(line);
}

// A line game's few settled lines may be a New game's, every one of them
// drawn again since the last look in an order the board does not keep: the
// last move any line whose drawer can have drawn last, and the turn after it.
// Against the computer its answer may show yellow after them, with its
// Orbfield twin in red or still to come, where the settled lines left Red to
// move: the screen then tells the board just before the answer or, all at
// once, the board it made, as at any yellow step of the computer. `fits`
// tells whether the settled lines are few enough for that.
bool Record::readAsNewGame(const Look& look, bool& fits) {
  if (look.play != Play::Lines || !look.figures) return false;
  int answer = 0;
  for (int l = 1; l <= look.lines; ++l)
    if (look.line[static_cast<std::size_t>(l)] == Stroke::Yellow) {
      if (!look.onePlayer || answer != 0) return false;
      answer = l;
    }
  // The settled lines: the look's, with the answer's free as before it.
  std::array<Stroke, maxLines + 1> settled = look.line, answered = look.line;
  std::array<int, 2> answerLines{};
  int answerCount = 0;
  if (answer != 0) {
    // A yellow line in a completed figure's flash is its drawer's, shown.
    for (const std::int16_t f : look.figures->of(answer))
      if (look.figureFlashing(f)) return false;
    const int twin = look.twin[static_cast<std::size_t>(answer)];
    const Stroke twinShows = look.line[static_cast<std::size_t>(twin)];
    if (twin != 0 && twinShows != Stroke::Red && twinShows != Stroke::Free) return false;
    for (const int l : {answer, twin})
      if (l != 0 && drawn(look.line[static_cast<std::size_t>(l)])) {
        answerLines[static_cast<std::size_t>(answerCount++)] = l;
        settled[static_cast<std::size_t>(l)] = Stroke::Free;
        answered[static_cast<std::size_t>(l)] = Stroke::Red;
      }
  }
  int lines = 0, blue = 0, red = 0;
  for (int l = 1; l <= look.lines; ++l) {
    const Stroke shows = settled[static_cast<std::size_t>(l)];
    if (!drawn(shows)) continue;
    if (shows != Stroke::Blue && shows != Stroke::Red) return false;
    ++lines;
    (shows == Stroke::Blue ? blue : red) += 1;
  }
  if (lines > newGameMoves * look.linesPerMove) return false;
  fits = true;
  // Whether a figure shows all its sides drawn in `line`, by anyone or, on
  // Zendle, only by `by`.
  const auto complete = [&](const std::array<Stroke, maxLines + 1>& line, int f, Stroke by) {
    for (int k = 1; k <= look.figures->sides(); ++k) {
      const Stroke side = line[static_cast<std::size_t>(look.figures->side(f, k))];
      if (look.zendle ? side != by : !drawn(side)) return false;
    }
    return true;
  };
  // On Zendle a figure is its sides' drawer's whatever the order.
  int completed = 0, blueHolds = 0, redHolds = 0;
  for (int f = 1; f <= look.figures->count(); ++f) {
    blueHolds += complete(settled, f, Stroke::Blue);
    redHolds += complete(settled, f, Stroke::Red);
    completed += complete(settled, f, Stroke::Blue) || complete(settled, f, Stroke::Red);
  }
  const bool anyComplete = completed > 0;
  // What the answer completed, Red's.
  Said after;
  for (int n = 0; n < answerCount; ++n) {
    const int l = answerLines[static_cast<std::size_t>(n)];
    if (look.number) after.lastMoves[static_cast<std::size_t>(after.lastMoveCount++)] = look.number(false, l);
    for (const std::int16_t f : look.figures->of(l)) {
      const auto end = after.completed.begin() + after.completedCount;
      if (complete(answered, f, Stroke::Red) && std::find(after.completed.begin(), end, f) == end &&
          after.completedCount < static_cast<int>(after.completed.size()))
        after.completed[static_cast<std::size_t>(after.completedCount++)] = f;
    }
  }
  std::sort(after.completed.begin(), after.completed.begin() + after.completedCount);
  after.movesLeft = now_.movesLeft;
  after.safeLeft = safeLeft(look, look.line);
  after.toMove = after.movesLeft == 0                       ? Mover::Nobody
                 : after.completedCount > 0 && !look.zendle ? Mover::Red
                                                            : Mover::Blue;
  after.scorer = Mover::Red;
  after.countsKnown = true;
  // Without a figure completed out of turn the players drew in turn, so
  // the last drawer drew as many moves as the other or one more.
  const bool inTurn = !anyComplete || look.zendle;
  for (int l = 1; l <= look.lines; ++l) {
    const auto i = static_cast<std::size_t>(l);
    const Stroke by = settled[i];
    const std::int16_t twin = look.twin[i];
    if (!drawn(by) || (twin != 0 && twin < l)) continue;
    const int ahead = (by == Stroke::Blue ? blue - red : red - blue);
    if (inTurn && ahead != 0 && ahead != look.linesPerMove) continue;
    const Player drew = by == Stroke::Blue ? Player::Blue : Player::Red;
    int completes = 0;
    for (const std::int16_t f : look.figures->of(l)) completes += complete(settled, f, by);
    if (twin != 0)
      for (const std::int16_t f : look.figures->of(twin)) {
        const auto ofLine = look.figures->of(l);
        completes += complete(settled, f, by) && std::find(ofLine.begin(), ofLine.end(), f) == ofLine.end();
      }
    Said said;
    said.movesLeft = now_.movesLeft + answerCount;
    said.safeLeft = safeLeft(look, settled);
    said.toMove = said.movesLeft == 0             ? Mover::Nobody
                 : completes > 0 && !look.zendle ? moverOf(drew)
                                                 : moverOf(opponent(drew));
    // The computer answers only on its turn.
    if (answer != 0 && said.toMove != Mover::Red) continue;
    said.countsKnown = true;
    for (const int side : {l, static_cast<int>(twin)})
      if (side != 0 && look.number)
        said.lastMoves[static_cast<std::size_t>(said.lastMoveCount++)] = look.number(false, side);
    // Elsewhere who completed which figure hangs on the order, but for those
    // the last line completed.
    bool agrees = false;
    for (int bluesShare = 0; bluesShare <= (look.zendle ? 0 : completed) && !agrees; ++bluesShare) {
      said.blue = look.zendle ? blueHolds : bluesShare;
      said.red = look.zendle ? redHolds : completed - bluesShare;
      if (!look.zendle && (drew == Player::Blue ? said.blue : said.red) < completes) continue;
      if (answer == 0) {
        agrees = Texts(look, nullptr).agree(said, nullptr, false);
        continue;
      }
      after.blueBefore = after.blue = said.blue;
      after.redBefore = said.red;
      after.red = said.red + after.completedCount;
      agrees = Texts(look, nullptr).agree(after, &said, true) || Texts(look, nullptr).agree(said, nullptr, false);
    }
    if (!agrees) continue;
    lastMoveText_ = "a New game whose lines came since the last look, " + std::string(nameOf(drew)) + "'s line " +
                    forms::numText(said.lastMoveCount > 0 ? said.lastMoves[0] : l) + " last";
    if (answer == 0) {
      now_ = said;
      if (anyComplete && !look.zendle) countsKnown_ = now_.countsKnown = false;
      return true;
    }
    // The answer shows yellow as the computer's other lines do: it is Red's,
    // the move it began, and the board it made is the record's from now on.
    before_ = said;
    now_ = after;
    computerStep_ = true;
    deferred_ = false;
    lastLineCount_ = 0;
    for (int n = 0; n < answerCount; ++n) {
      const auto a = static_cast<std::size_t>(answerLines[static_cast<std::size_t>(n)]);
      line_[a] = Stroke::Red;
      lastLines_[static_cast<std::size_t>(lastLineCount_++)] = static_cast<std::int16_t>(a);
    }
    for (int f = 1; f <= look.figures->count(); ++f)
      scored_[static_cast<std::size_t>(f)] = complete(answered, f, Stroke::Blue) || complete(answered, f, Stroke::Red);
    // Who completed the settled figures hangs on their order; what the
    // answer completed does not.
    countsKnown_ = !anyComplete || look.zendle;
    before_.countsKnown = now_.countsKnown = countsKnown_;
    blue_ = now_.blue;
    red_ = now_.red;
    lastMoveText_ +=
        ", then Red's line " + forms::numText(now_.lastMoveCount > 0 ? now_.lastMoves[0] : answer) + ", shown yellow";
    return true;
  }
  return false;
}

// Against the computer, whose claims show yellow first, a claim game's
// claims settled in Red alone, beside the person's claims of the last look,
// which showed nothing else, may be a New game's: the computer's opening,
// shown at once, and then the person's same claims again, kept from the
// computer's move that New game interrupted. The last move is then one of
// the person's, and the computer's answer is still to come.
bool Record::readAsOpeningBeforeTheSameClaims(const Look& look, const Look& before, const Move& move) {
  if (look.play != Play::Claims || !look.onePlayer || !look.computerClaimsYellow) return false;
  if (!move.red || move.blue || move.yellow || move.black) return false;
  bool persons = false;
  for (int l = 1; l <= look.lines; ++l) {
    const auto i = static_cast<std::size_t>(l);
    if (!drawn(before.line[i])) continue;
    if (before.line[i] != Stroke::Blue || look.line[i] != Stroke::Blue) return false;
    persons = true;
  }
  if (!persons) return false;
  Said said;
  said.movesLeft = freeNow(look);
  said.toMove = said.movesLeft == 0 ? Mover::Nobody : Mover::Red;
  holders(look, said);
  for (int c = 1; c <= look.cells && look.number; ++c)
    if (before.cell[static_cast<std::size_t>(c)] == Spot::Taken &&
        said.lastMoveCount < static_cast<int>(said.lastMoves.size()))
      said.lastMoves[static_cast<std::size_t>(said.lastMoveCount++)] = look.number(true, c);
  if (!Texts(look, nullptr).agree(said, nullptr, false)) return false;
  before_ = now_;
  now_ = said;
  lastMoveText_ = "a New game whose opening by the computer came since the last look, then Blue's claims of the "
                  "last look again";
  return true;
}

void Record::takeMove(const Look& look, Move& move) {
  const bool lineGame = look.play == Play::Lines;
  for (int l = 1; l <= look.lines; ++l) {
    const auto i = static_cast<std::size_t>(l);
    const Stroke s = look.line[i], r = line_[i];
    if (s == Stroke::Absent || s == Stroke::Free) continue;
    if (yellow_[i]) {
      if (s == Stroke::Yellow) continue;
      yellow_[i] = false;
      line_[i] = s;
      ++move.resolved;
      move.resolvedRed = move.resolvedRed && s == Stroke::Red;
      move.resolvedBlue = move.resolvedBlue && s == Stroke::Blue;
      continue;
    }
    if (s == r) continue;
    if (r == Stroke::Free) {
      move.lines[static_cast<std::size_t>(move.lineCount++)] = static_cast<std::int16_t>(l);
    } else {
      // A line game's lines keep their drawer: another colour is a flash.
      if (lineGame) continue;
      move.recoloured[static_cast<std::size_t>(move.recolouredCount++)] = static_cast<std::int16_t>(l);
    }
    move.blue = move.blue || s == Stroke::Blue;
    move.red = move.red || s == Stroke::Red;
    move.black = move.black || s == Stroke::Black;
    move.yellow = move.yellow || s == Stroke::Yellow;
  }
  for (int c = 1; c <= look.cells; ++c)
    if (cell_[static_cast<std::size_t>(c)] == Spot::Free && look.cell[static_cast<std::size_t>(c)] == Spot::Taken)
      move.cells[static_cast<std::size_t>(move.cellCount++)] = static_cast<std::int16_t>(c);
  // A line game's completed figure flashes its sides yellow: a new line in
  // one is its drawer's, shown.
  if (lineGame && move.yellow && look.figures)
    for (int n = 0; n < move.lineCount && !move.flash; ++n) {
      const int l = move.lines[static_cast<std::size_t>(n)];
      if (look.line[static_cast<std::size_t>(l)] != Stroke::Yellow) continue;
      for (const std::int16_t f : look.figures->of(l)) move.flash = move.flash || look.figureFlashing(f);
    }
}

// A line game's person's line and the computer's answer showing yellow (with
// its Orbfield twin in red) may come between two looks: the person's line
// came first.
void Record::describe(const Look& look, const Move& move) {
  if (look.play == Play::Claims) {
    describeClaims(look, move);
    return;
  }
  if (look.play != Play::Lines || !move.yellow || move.flash || !move.blue) {
    apply(look, move);
    return;
  }
  // On a board that held no line before this look, Red's lines settled beside
  // the person's may be New game's opening, played before them: which came
  // first is not told.
  const bool fresh = std::none_of(line_.begin(), line_.end(), drawn);
  Move drawnFirst, yellowAfter;
  for (int n = 0; n < move.lineCount; ++n) {
    const std::int16_t l = move.lines[static_cast<std::size_t>(n)];
    const Stroke shows = look.line[static_cast<std::size_t>(l)];
    const std::int16_t twin = look.twin[static_cast<std::size_t>(l)];
    const bool opening = fresh && shows == Stroke::Red && look.line[static_cast<std::size_t>(twin)] != Stroke::Yellow;
    Move& part = shows == Stroke::Blue || opening ? drawnFirst : yellowAfter;
    part.lines[static_cast<std::size_t>(part.lineCount++)] = l;
    part.red = part.red || shows == Stroke::Red;
  }
  drawnFirst.blue = true;
  yellowAfter.yellow = true;
  // The person's line is judged on the board as it was before the answer.
  laterLines_ = yellowAfter.lineCount;
  apply(look, drawnFirst);
  laterLines_ = 0;
  apply(look, yellowAfter);
}

// So may a claim game's claims and the computer's claim showing yellow, all
// of whose cell's sides are yellow (where a cell is a figure of lines, as
// everywhere but Plexor (Squares)): the yellow claim came last. The counts
// before it are not told, as its yellow hides the colours the claims before
// it gave the lines it shares with them.
void Record::describeClaims(const Look& look, const Move& move) {
  Move before, yellowAfter;
  if (look.onePlayer && move.yellow && (move.blue || move.red) && !move.black && look.figures && !look.cubesOfCells)
    for (int n = 0; n < move.cellCount; ++n) {
      const std::int16_t c = move.cells[static_cast<std::size_t>(n)];
      bool yellow = c <= look.figures->count();
      for (int k = 1; k <= look.figures->sides() && yellow; ++k)
        yellow = look.line[static_cast<std::size_t>(look.figures->side(c, k))] == Stroke::Yellow;
      Move& part = yellow ? yellowAfter : before;
      part.cells[static_cast<std::size_t>(part.cellCount++)] = c;
    }
  if (yellowAfter.cellCount == 0) {
    apply(look, move);
    return;
  }
  const auto share = [&](const std::array<std::int16_t, maxLines>& lines, int count, bool recoloured) {
    for (int n = 0; n < count; ++n) {
      const std::int16_t l = lines[static_cast<std::size_t>(n)];
      const Stroke shows = look.line[static_cast<std::size_t>(l)];
      Move& part = shows == Stroke::Yellow ? yellowAfter : before;
      (recoloured ? part.recoloured[static_cast<std::size_t>(part.recolouredCount++)]
                  : part.lines[static_cast<std::size_t>(part.lineCount++)]) = l;
      part.blue = part.blue || shows == Stroke::Blue;
      part.red = part.red || shows == Stroke::Red;
    }
  };
  share(move.lines, move.lineCount, false);
  share(move.recoloured, move.recolouredCount, true);
  yellowAfter.yellow = true;
  yellowClaimAfter_ = true;
  apply(look, before);
  yellowClaimAfter_ = false;
  now_.countsKnown = false;
  apply(look, yellowAfter);
}

void Record::apply(const Look& look, const Move& move) {
  const bool wasComputerStep = computerStep_;
  // The rest of the computer's move: once its yellow has turned, its
  // neighbours painted and its claim settled; on Orbfield, the twin of its
  // line drawn after the line's yellow.
  bool twinOfLast = look.play == Play::Lines && move.lineCount > 0 && move.recolouredCount == 0;
  for (int n = 0; n < move.lineCount && twinOfLast; ++n) {
    const int twin = look.twin[static_cast<std::size_t>(move.lines[static_cast<std::size_t>(n)])];
    twinOfLast = twin != 0 && std::find(lastLines_.begin(), lastLines_.begin() + lastLineCount_, twin) !=
                                  lastLines_.begin() + lastLineCount_;
  }
  const bool rest =
      (wasComputerStep && move.resolved > 0 && move.resolvedRed && !move.blue && !move.yellow && !move.black) ||
      (twinOfLast && move.red && !move.blue && (now_.toMove == Mover::Red || wasComputerStep));
  Player drew = Player::None;
  bool known = true;
  if (rest) {
    drew = Player::Red;
  } else if (move.black && !move.blue && !move.red) {
    drew = Player::None;
  } else if (look.play == Play::Lines && move.yellow && !move.flash && !move.blue) {
    // The computer's line shows yellow first, an Orbfield twin in red with it.
    drew = Player::Red;
  } else if (look.play == Play::Claims && look.onePlayer && move.yellow && !move.blue && !move.red && !move.black) {
    // So does the computer's claim, also where nobody was named to move (after
    // New game's opening).
    drew = Player::Red;
  } else if (move.blue != move.red) {
    drew = move.blue ? Player::Blue : Player::Red;
  } else if (move.blue && move.red) {
    // Claims of both players between two looks. Where the person was to
    // move and the computer's claim shows yellow, with them or after them,
    // the computer answered last. Without it the look may fall in the
    // computer's thinking after the person's claim, or after its answer: the
    // order is not told.
    known = look.play != Play::Lines && look.onePlayer && !cleared_ && now_.toMove == Mover::Blue &&
            (move.yellow || yellowClaimAfter_);
    drew = Player::Red;
  } else if (look.play == Play::LineThwonk && look.thwonkMove && now_.movesLeft == 1) {
    drew = Player::None;  // the bonus game's last line is the program's
  } else if (now_.toMove == Mover::Blue || now_.toMove == Mover::Red) {
    drew = now_.toMove == Mover::Blue ? Player::Blue : Player::Red;
  } else {
    known = false;
  }
  // Lines of more than one move between two looks, some yellow in a flash
  // or of both colours: who completed what is not told.
  const bool severalMoves = look.play == Play::Lines && !rest && move.lineCount > look.linesPerMove &&
                            (move.yellow || (move.blue && move.red));
  if (severalMoves) known = false;
  const bool computers = !rest && known && drew == Player::Red && look.onePlayer && move.yellow && !move.flash;
  untold_ = untold_ || (computers && look.play == Play::Claims && now_.toMove == Mover::Blue);

  // The move's lines take their colour; a yellow one the colour of the move
  // that shows it, as does a line still yellow from the move before (the
  // Thwonk move's group takes lines the last move showed yellow).
  const Stroke colour = known ? strokeOf(drew) : Stroke::Other;
  if (look.play != Play::Lines)
    for (int l = 1; l <= look.lines; ++l)
      if (yellow_[static_cast<std::size_t>(l)]) line_[static_cast<std::size_t>(l)] = colour;
  const auto take = [&](int l) {
    const auto i = static_cast<std::size_t>(l);
    yellow_[i] = look.line[i] == Stroke::Yellow;
    line_[i] = yellow_[i] ? colour : look.line[i];
  };
  for (int n = 0; n < move.lineCount; ++n) take(move.lines[static_cast<std::size_t>(n)]);
  for (int n = 0; n < move.recolouredCount; ++n) take(move.recoloured[static_cast<std::size_t>(n)]);
  for (int n = 0; n < move.cellCount; ++n)
    cell_[static_cast<std::size_t>(move.cells[static_cast<std::size_t>(n)])] = Spot::Taken;

  if (rest) {
    // The move is the one the yellow began: its last move stands, and what
    // it completed with its twin keeps the move.
    const Said began = now_;
    now_ = derive(look, move, drew);
    for (int n = 0; n < began.lastMoveCount && now_.lastMoveCount < static_cast<int>(now_.lastMoves.size()); ++n)
      now_.lastMoves[static_cast<std::size_t>(now_.lastMoveCount++)] = began.lastMoves[static_cast<std::size_t>(n)];
    if (look.play == Play::Lines && began.completedCount > 0 && !look.zendle && now_.movesLeft > 0)
      now_.toMove = Mover::Red;
    computerStep_ = computerStep_ && std::any_of(yellow_.begin(), yellow_.end(), [](bool y) { return y; });
    return;
  }
  lastLineCount_ = 0;
  for (int n = 0; n < move.lineCount && lastLineCount_ < static_cast<int>(lastLines_.size()); ++n)
    lastLines_[static_cast<std::size_t>(lastLineCount_++)] = move.lines[static_cast<std::size_t>(n)];
  const bool firstMove = before_.lastMoveCount == 0 && now_.lastMoveCount == 0 && now_.toMove == Mover::Unknown;
  before_ = now_;
  // A move shown yellow whose player the record cannot tell waits for its
  // colour; one that came with another is given up.
  if (deferred_ && look.play == Play::Lines) countsKnown_ = false;
  deferred_ = false;
  if (known) {
    now_ = derive(look, move, drew);
    now_.lastMayStay = now_.lastMayStay || (firstMove && drew == Player::Red && look.openingUnnamed);
  } else {
    // Who moved is not told: what the board holds still is, but for a line
    // game's counts, which hang on who completed what.
    now_ = {};
    now_.movesLeft = freeNow(look);
    countSafe(look, now_);
    lastMovesOf(look, move, now_);
    if (look.play != Play::Lines) holders(look, now_);
    if (move.yellow && !severalMoves) {
      deferred_ = true;
      *deferredMove_ = move;
    } else if (look.play == Play::Lines) {
      countsKnown_ = false;
    }
  }
  // More lines than one move draws: moves of one player came between two
  // looks, in an order the record cannot tell.
  if (look.play == Play::Lines && move.lineCount > look.linesPerMove) now_.toMove = Mover::Unknown;
  computerStep_ = computers;
  std::string what = !known                 ? "a move of either player"
                     : drew == Player::None ? "the program's move for nobody"
                                            : std::string(nameOf(drew)) + "'s";
  if (known && drew != Player::None) {
    if (look.play == Play::Lines) what += " line";
    if (look.play == Play::Claims) what += " claim";
    if (look.play == Play::LineThwonk) what += " Line Thwonk move";
  }
  if (now_.lastMoveCount > 0) what += " " + forms::numText(now_.lastMoves[0]);
  if (computers) what += ", shown yellow";
  lastMoveText_ = what;
}

Said Record::derive(const Look& look, const Move& move, Player drew) {
  if (look.play == Play::Lines || look.cubesOfCells) {
    Said said = deriveLines(look, move, drew);
    countSafe(look, said);
    return said;
  }
  Said said;
  said.movesLeft = freeNow(look);
  said.toMove = said.movesLeft == 0 ? Mover::Nobody : drew == Player::None ? Mover::Unknown : moverOf(opponent(drew));
  holders(look, said);
  if (drew == Player::None) {
    said.lastMayStay = true;
    said.countsMayStay = true;
  }
  lastMovesOf(look, move, said);
  return said;
}

// "Last move: " names a cell the move took, or a line it drew.
void Record::lastMovesOf(const Look& look, const Move& move, Said& said) {
  const bool cells = look.play == Play::Claims;
  const int count = cells ? move.cellCount : move.lineCount;
  for (int n = 0; n < count && said.lastMoveCount < static_cast<int>(said.lastMoves.size()); ++n) {
    const int item = cells ? move.cells[static_cast<std::size_t>(n)] : move.lines[static_cast<std::size_t>(n)];
    if (look.number) said.lastMoves[static_cast<std::size_t>(said.lastMoveCount++)] = look.number(cells, item);
  }
}

// The line games, and Plexor (Squares) with cells for lines: what the move
// completed scores for its drawer, who then moves again.
Said Record::deriveLines(const Look& look, const Move& move, Player drew) {
  Said said;
  said.movesLeft = freeNow(look);
  const bool cells = look.cubesOfCells;
  const int count = cells ? move.cellCount : move.lineCount;
  said.blueBefore = blue_;
  said.redBefore = red_;
  said.scorer = moverOf(drew);
  int completed = 0;
  for (int n = 0; n < count; ++n) {
    const int item = cells ? move.cells[static_cast<std::size_t>(n)] : move.lines[static_cast<std::size_t>(n)];
    if (look.number && said.lastMoveCount < static_cast<int>(said.lastMoves.size()))
      said.lastMoves[static_cast<std::size_t>(said.lastMoveCount++)] = look.number(cells, item);
    if (!look.figures) continue;
    for (const std::int16_t f : look.figures->of(item)) {
      if (scored_[static_cast<std::size_t>(f)]) continue;
      bool complete = true;
      for (int k = 1; k <= look.figures->sides() && complete; ++k) {
        const int side = look.figures->side(f, k);
        complete = cells         ? cell_[static_cast<std::size_t>(side)] == Spot::Taken
                   : look.zendle ? line_[static_cast<std::size_t>(side)] == strokeOf(drew)
                                 : drawn(line_[static_cast<std::size_t>(side)]);
      }
      if (!complete) continue;
      scored_[static_cast<std::size_t>(f)] = true;
      ++completed;
      if (said.completedCount < static_cast<int>(said.completed.size()))
        said.completed[static_cast<std::size_t>(said.completedCount++)] = f;
    }
  }
  (drew == Player::Blue ? blue_ : red_) += completed;
  said.countsKnown = countsKnown_;
  said.blue = blue_;
  said.red = red_;
  said.toMove = said.movesLeft == 0             ? Mover::Nobody
               : drew == Player::None          ? Mover::Unknown
               : completed > 0 && !look.zendle ? moverOf(drew)
                                               : moverOf(opponent(drew));
  return said;
}

// The free lines that bring no figure within one side of completion, every
// line the record holds taken as drawn.
void Record::countSafe(const Look& look, Said& said) const { said.safeLeft = safeLeft(look, line_); }

// The same where `line` tells which lines are drawn; -1 where the game
// offers no Super Hint.
int Record::safeLeft(const Look& look, const std::array<Stroke, maxLines + 1>& line) {
  if (!look.superHint || !look.figures || look.play != Play::Lines) return -1;
  std::array<bool, maxLines + 1> unsafe{};
  for (int f = 1; f <= look.figures->count(); ++f) {
    int sides = 0;
    for (int k = 1; k <= look.figures->sides(); ++k)
      sides += drawn(line[static_cast<std::size_t>(look.figures->side(f, k))]);
    if (sides == look.figures->sides() - 2)
      for (int k = 1; k <= look.figures->sides(); ++k)
        unsafe[static_cast<std::size_t>(look.figures->side(f, k))] = true;
  }
  int safe = 0;
  for (int l = 1; l <= look.lines; ++l) {
    const auto i = static_cast<std::size_t>(l);
    safe += look.line[i] != Stroke::Absent && line[i] == Stroke::Free && !unsafe[i];
  }
  return safe;
}

// The claim games and Line Thwonk count the figures whose sides all show one
// player's colour (those of a cell out of play count for nobody).
void Record::holders(const Look& look, Said& said) const {
  said.countsKnown = look.figures != nullptr;
  if (!look.figures) return;
  for (int f = 1; f <= look.figures->count(); ++f) {
    if (look.play == Play::Claims && f <= look.cells && look.cell[static_cast<std::size_t>(f)] == Spot::Absent)
      continue;
    const Stroke holder = holderOf(*look.figures, f, line_);
    said.blue += holder == Stroke::Blue;
    said.red += holder == Stroke::Red;
  }
}

}  // namespace shown_record
