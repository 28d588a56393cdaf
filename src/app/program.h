// The program: one instance of every window class, created on first use,
// the project-wide values, and the switch from one window to another.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/runtime.h"
#include "shell/services.h"

namespace app {

class TitleWindow;
class AboutBox;

inline constexpr const char* programTitle = "Thwonk Plexor 2014";

class Program : public shell::Services {
 public:
  explicit Program(forms::Runtime& runtime);
  ~Program() override;

  forms::Runtime& runtime() const { return runtime_; }

  // Services
  shell::Main& main() override { return main_; }
  void switchgame(forms::Form& current, shell::WindowId target, std::optional<int> wall = std::nullopt) override;
  void showAbout() override;
  std::span<const shell::BoardRow> boards() const override;

  // Creates the start-up window and shows it.
  void start();

  TitleWindow& titleWindow();
  AboutBox& aboutBox();
  forms::Form& window(shell::WindowId target);
  // A window by its name ("title", "about", "square", "cube", ...), for
  // the developer tools; nullptr for an unknown name.
  forms::Form* windowNamed(const std::string& name);
  static std::vector<std::string> windowNames();

 private:
  forms::Runtime& runtime_;
  shell::Main main_;
  std::unique_ptr<TitleWindow> title_;
  std::unique_ptr<AboutBox> about_;
  std::map<shell::WindowId, std::unique_ptr<forms::Form>> boards_;
};

}  // namespace app
