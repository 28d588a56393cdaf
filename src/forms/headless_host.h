// The host the tests run on: a fake clock that pauses advance at once, a
// random source that can be scripted, recorded message boxes and documents,
// and input scheduled at fake times, delivered during pauses and runFor().
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/host.h"
#include "forms/random.h"

namespace forms {

struct MessageRecord {
  std::string text;
  std::string title;
  std::int64_t at = 0;
};

struct PauseRecord {
  int ms = 0;
  PauseMode mode = PauseMode::ProcessEvents;
  std::int64_t at = 0;
};

class ModelCovers;

class HeadlessHost : public Host {
 public:
  HeadlessHost();

  // Host
  void attach(Runtime& runtime) override { runtime_ = &runtime; }
  bool messageBox(const std::string& text, const std::string& title) override;
  bool openDocument(const std::string& pathOrUrl, std::function<void()> failedLater) override;
  std::int64_t now() override { return clock_; }
  void pause(int ms, PauseMode mode) override;
  double random() override;
  void endProgram() override { ++endCount_; }
  int screenWidth() override { return screenWidth_; }
  int screenHeight() override { return screenHeight_; }
  // With no windows, each form shows at its own size.
  WindowSize windowSize(const Form& form) override;
  std::string currentDirectory() override { return currentDirectory_; }
  std::string programDirectory() override { return programDirectory_; }
  bool fileExists(const std::string& path) override;
  Canvas loadImage(const std::string& path) override;
  TextSize measureText(const Font& font, const std::string& text) override;
  std::optional<Colour> paintedPixel(const Form& form, const Control* within, int x, int y) override;
  PixelReader paintedPixels(const Form& form, const Control* within) override;

  // Time: runs the event loop for `ms` of fake time, ticking timers and
  // delivering scheduled input.
  void runFor(std::int64_t ms);
  // Schedules input at an absolute fake time, or `ms` after now.
  void at(std::int64_t time, std::function<void()> input);
  void after(std::int64_t ms, std::function<void()> input) { at(clock_ + ms, std::move(input)); }

  // Timers tick at most this often, as a desktop shows frames (1: every
  // millisecond a timer asks for).
  void setFramePacing(int ms) { framePacing_ = ms < 1 ? 1 : ms; }

  // Random draws to hand out before the classic sequence resumes.
  void scriptRandom(std::vector<double> values);
  // `count` draws of `value`.
  void scriptRandom(double value, std::size_t count);
  int randomDraws() const { return randomDraws_; }

  const std::vector<MessageRecord>& messages() const { return messages_; }
  void clearMessages() { messages_.clear(); }
  // The windows shown, each as it was brought to the front: the last is
  // the front one.
  void formShown(Form& form) override { shownForms_.push_back(&form); }
  const std::vector<const Form*>& shownForms() const { return shownForms_; }
  // Runs as a pause starts (true) and as it ends (false): the moments inside
  // a move at which a player sees the board.
  std::function<void(bool starting)> onPause;
  // Runs while a message box is up, before it is dismissed.
  std::function<void(const MessageRecord&)> onMessageBox;
  // Called from onMessageBox: the box goes with its window, unanswered.
  void withdrawBox() { boxWithdrawn_ = true; }

  const std::vector<std::string>& documents() const { return documents_; }
  std::function<bool(const std::string&)> documentOpens = [](const std::string&) { return true; };
  // The viewers started so far (the first `count` of them still running)
  // report, as a desktop's launcher does once it exits, that they could not
  // open their documents.
  void failOpenedDocuments(std::size_t count = static_cast<std::size_t>(-1));
  const std::vector<PauseRecord>& pauses() const { return pauses_; }
  int endCount() const { return endCount_; }

  void setScreen(int widthTwips, int heightTwips) {
    screenWidth_ = widthTwips;
    screenHeight_ = heightTwips;
  }
  void setDirectories(std::string program, std::string current) {
    programDirectory_ = std::move(program);
    currentDirectory_ = std::move(current);
  }
  std::vector<std::string> existingFiles;
  std::map<std::string, Canvas> images;

 private:
  // Advances the clock to `until`, delivering what falls due on the way;
  // stops early when the runtime has an interruption pending or has ended.
  void advance(std::int64_t until, bool processEvents);

  Runtime* runtime_ = nullptr;
  std::int64_t clock_ = 0;
  // The covers of the last paintedPixels(), built again in place once no
  // reader holds them: a star field asks for a reader at every tick.
  std::shared_ptr<ModelCovers> lastCovers_;
  int framePacing_ = 1;
  std::int64_t lastTick_ = -1000000;
  std::multimap<std::int64_t, std::function<void()>> scheduled_;
  // The scripted draws, each run of one value kept once: a table of tests
  // scripts hundreds of thousands of equal draws for every board it opens.
  struct ScriptedRun {
    double value;
    std::size_t count;
  };
  std::deque<ScriptedRun> scripted_;
  ClassicRandom classic_;
  int randomDraws_ = 0;
  std::vector<MessageRecord> messages_;
  std::vector<const Form*> shownForms_;
  bool boxWithdrawn_ = false;
  std::vector<std::string> documents_;
  std::vector<std::function<void()>> documentFailures_;
  std::vector<PauseRecord> pauses_;
  int endCount_ = 0;
  int screenWidth_ = 1920 * 15;
  int screenHeight_ = 1040 * 15;
  std::string programDirectory_ = "/opt/thwonk";
  std::string currentDirectory_ = "/home/player";
};

// The colour the model's painted controls show at a point, without fonts:
// lines, shapes, opaque labels, pictures and windowed controls as blocks.
std::optional<Colour> modelPixel(const Runtime& runtime, const Form& form, const Control* within, int x, int y);

// The visible controls of one container in the order a point looks them up
// (windowed ones first, topmost first), each with the box outside which it
// cannot cover a point; valid while the controls stay where they are.
class ModelCovers {
 public:
  ModelCovers() = default;
  ModelCovers(const Runtime& runtime, const Form& form, const Control* within) { build(runtime, form, within); }
  // Looks the controls up afresh, keeping the memory of the last look.
  void build(const Runtime& runtime, const Form& form, const Control* within);
  // modelPixel at (x, y), relative to the container.
  std::optional<Colour> at(int x, int y) const;

 private:
  struct Cover {
    // modelPixel at a point of the box, or what lies inside a container.
    std::optional<Colour> colourAt(int ax, int ay) const;
    const Control* control;
    int left, top, right, bottom;  // client twips, right and bottom excluded
    int x, y, w, h;                // its bounds
    std::unique_ptr<const ModelCovers> inside;
  };
  int originX_ = 0, originY_ = 0;
  std::vector<Cover> covers_;
};

}  // namespace forms
