/*
 * Shows the shared notices for the network items and the Ostrel-only hints through the runtime's
 * message box.
 */
#include "shell/options.h"

#include "forms/runtime.h"

namespace shell {

void networkNotice(forms::Runtime& runtime) {
  networkNotice(runtime,
                "Playing over the network was withdrawn before this version was released. Meanwhile you can play at a "
                "distance by relaying your moves with the Keypad on the menu bar.");
}

void networkNotice(forms::Runtime& runtime, const std::string& text) { runtime.msgBox(text); }

bool ostrelHintAllowed(forms::Runtime& runtime, forms::MenuItem& item, bool ostrel) {
  if (ostrel) return true;
  // The check mark is cleared before the message, so the item is already unticked when the player
  // reads why.
  item.checked = false;
  runtime.msgBox("This hint is for the Ostrel game only.");
  return false;
}

}  // namespace shell
