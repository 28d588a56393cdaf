/*
 * Builds the about box and animates its star field. design() lays out the frame, the two-layer
 * title, the texts, the OK button and a repeating timer that calls moveStars(); onLoad() centres
 * the window, writes the captions taken from the program's title and scatters the stars. Each tick
 * erases the last tick's dashes, moves every star, then draws one only over black pixels, keeping
 * in stardrawn what the next erase must cover.
 */
#include "app/aboutbox.h"

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "shell/help.h"

namespace app {

using namespace forms;

namespace {
constexpr int dash = 15;

// Sets the colour, a transparent back and the font size and weight, and returns the same label so
// each call below can go on to place it.
Label& styled(Label& label, Colour colour, double size, bool bold) {
  label.foreColour = colour;
  label.backStyle = BackStyle::Transparent;
  label.font.size = size;
  label.font.bold = bold;
  return label;
}
}  // namespace

AboutBox::AboutBox(Runtime& runtime, shell::Services& services) : Form(runtime, "about"), services_(services) {
  keepsProgramRunning = false;
}

void AboutBox::design() {
  borderStyle = FormBorder::FixedDialog;
  backColour = colours::black;
  setClientSize(7065, 2700);

  // The four edges of the frame: top and left in the lighter grey, bottom and right in the darker
  // one.
  const struct {
    int index, x1, y1, x2, y2;
    Colour colour;
  } frame[] = {{1, 360, 240, 6720, 240, 0xE0E0E0},
               {2, 360, 1560, 360, 240, 0xE0E0E0},
               {0, 360, 1560, 6720, 1560, 0x808080},
               {3, 6720, 1560, 6720, 240, 0x808080}};
  for (const auto& f : frame) {
    Line& line = make(frameLines, "frameLines", f.index);
    line.set(f.x1, f.y1, f.x2, f.y2);
    line.borderColour = f.colour;
  }

  // The cyan layer first, so that the blue one lies above it.
  Label& lower = styled(make(titleLayers, "titleLayers", 0), colours::cyan, 13.5, true);
  // The lower layer sits 25 right of and 15 below the upper one, and its opaque black back covers
  // what lies behind; both stay hidden until onLoad() gives them the title.
  lower.setBounds(1425, 360, 6495, 495);
  lower.backStyle = BackStyle::Opaque;
  lower.backColour = colours::black;
  lower.visible = false;
  Label& upper = styled(make(titleLayers, "titleLayers", 1), colours::blue, 13.5, true);
  upper.setBounds(1400, 345, 6150, 495);
  upper.visible = false;

  Label& version = styled(make(texts, "texts", 3), 0xC0C000, 8.25, true);
  version.setBounds(3120, 840, 1005, 195);
  version.alignment = Alignment::Center;
  version.caption = "Version 1.0";

  Label& credit = styled(make(texts, "texts", 4), 0x00C000, 9.75, false);
  credit.setBounds(1560, 1095, 4095, 240);
  credit.alignment = Alignment::Center;
  credit.font.name = "Times New Roman";
  credit.font.italic = true;
  credit.caption = "Designed and built by the Thwonk Plexor project";

  Label& address = styled(make(texts, "texts", 5), 0x808080, 8.25, true);
  address.setBounds(600, 1965, 2910, 195);
  address.caption = "Free software, made by its players";

  Label& mail = styled(make(texts, "texts", 6), 0xC000C0, 8.25, true);
  mail.setBounds(600, 2190, 3465, 195);
  mail.caption = "thwonk-plexor@example.org";

  Label& link = styled(make(texts, "texts", 7), linkColour, 9.75, true);
  link.setBounds(600, 2400, 3975, 375);
  link.font.underline = true;
  link.caption = "Rules and help for every board";

  Label& notice = styled(make(texts, "texts", 8), 0x808080, 8.25, true);
  notice.setBounds(360, 1755, 3105, 195);

  // Every text gets both handlers with its own index passed in; hoverOver() and pressOn() pick out
  // the help link.
  for (int i : texts.indices()) {
    texts[i].onMouseMove = [this](int index, const MouseArgs&) { hoverOver(index); };
    texts[i].onMouseDown = [this](int index, const MouseArgs&) { pressOn(index); };
  }

  CommandButton& ok = make(okButton, "okButton");
  ok.setBounds(5280, 2160, 1335, 315);
  ok.caption = "OK";
  ok.font.bold = true;
  ok.isDefault = true;
  ok.onClick = [this](int) { close(); };

  timer(starTimer, "starTimer", 1, true).onTimer = [this](int) { moveStars(); };
}

void AboutBox::onLoad() {
  Host& host = runtime().host();
  left = (host.screenWidth() - width) / 2;
  top = (host.screenHeight() - height) / 2;
  caption = "About " + services_.main().apptitle;
  for (int i : {0, 1}) {
    titleLayers[i].visible = true;
    titleLayers[i].caption = "    " + services_.main().apptitle;
  }
  texts[8].caption = "\u00A9 2014-2026 the Thwonk Plexor project";
  // A new box starts with no star on screen, whatever the last one left.
  stardrawn.fill(1);
  for (int i = 1; i <= stars; ++i) renew(i);
}

void AboutBox::renew(int i) {
  stary[i] = static_cast<int>(floorInt(runtime().rnd() * 2600 + 1));
  starx[i] = static_cast<int>(floorInt(runtime().rnd() * 5900 + 1));
}

void AboutBox::dashAt(int i, Colour colour) { drawLine(starx[i], stary[i], starx[i], stary[i] + dash, colour, 1); }

void AboutBox::moveStars() {
  // Only the dashes this box drew last tick are painted over, in black, the colour their pixels
  // were found in.
  for (int i = 1; i <= stars; ++i)
    if (stardrawn[i] == 0) dashAt(i, colours::black);

  // Away from the centre (2951, 1251) by a fortieth of the distance, and a
  // fresh star once past an edge of the field.
  for (int i = 1; i <= stars; ++i) {
    // For y = 1000: 1000 - floor(252 / 40) = 994; for y = 2000: 2000 + floor(750 / 40) = 2018. A
    // star renewed here also takes the horizontal step below, with its new x.
    const int y = stary[i];
    if (y < 0)
      renew(i);
    else if (y < 1251)
      stary[i] = static_cast<int>(y - floorInt((1252 - y) / 40.0));
    else if (y > 2600)
      renew(i);
    else
      stary[i] = static_cast<int>(y + floorInt((y - 1250) / 40.0));
  }
  for (int i = 1; i <= stars; ++i) {
    const int x = starx[i];
    if (x < 0)
      renew(i);
    else if (x < 2951)
      starx[i] = static_cast<int>(x - floorInt((2952 - x) / 40.0));
    else if (x > 5900)
      renew(i);
    else
      starx[i] = static_cast<int>(x + floorInt((x - 2950) / 40.0));
  }

  // The pixels are read after the erase and the moves, so each star is checked at its new place
  // against what the texts and the frame cover.
  const Runtime::PointReader point = runtime().pointReader(*this);
  for (int i = 1; i <= stars; ++i) {
    // Drawn over black sky only; stardrawn 0 marks the star for the next tick's erase, and 1 keeps
    // that erase off pixels this star never touched.
    if (point(starx[i], stary[i]) == colours::black) {
      dashAt(i, colours::white);
      stardrawn[i] = 0;
    } else {
      stardrawn[i] = 1;
    }
  }
}

void AboutBox::close() { runtime().unload(*this); }

// Any text's mouse move sets the link's colour: the hover colour over the link itself, the plain
// one over any other text.
void AboutBox::hoverOver(int index) { texts[helpLink].foreColour = index == helpLink ? linkHoverColour : linkColour; }

// The link opens the help page that came with the program, or says why not
// as the help item does.
void AboutBox::pressOn(int index) {
  if (index == helpLink) shell::openHelp(runtime());
}

}  // namespace app
