// The record read from a real board's window at chosen moments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boards.h"
#include "app/program.h"
#include "boards/triangle4d/triangle4d_board.h"
#include "forms/headless_host.h"
#include "shown_boards.h"
#include "shown_record.h"

namespace {

using triangle4d::Triangle4dBoard;

// Against the computer, the person's claim and the computer's yellow claim
// come in one look. Where the yellow claim is a cell whose edge the screen
// draws on the far cube (25 to 36), it is still the computer's, shown last.
TEST(ShownRecordOnTheBoard, TheComputersYellowClaimOnEveryCubeComesAfterThePersonsClaim) {
  for (const double draw : {0.0, 0.999}) {
    SCOPED_TRACE(draw);
    forms::HeadlessHost host;
    forms::Runtime rt{host, app::programTitle};
    app::Program program{rt};
    auto& board = static_cast<Triangle4dBoard&>(program.window(shell::WindowId::triangle4d));
    rt.enter([&] { rt.show(board); });
    rt.chooseMenu(board.gameItems[Triangle4dBoard::ThwonkSetCount]);
    shown_record::Record record;
    std::vector<std::string> faults;
    const auto look = [&] {
      shown_record::Look shown;
      shown_record::read(board, shown);
      record.check(shown, "triangle4d", faults);
    };
    look();
    host.after(3000, look);
    host.scriptRandom({draw});
    const forms::Label& area = board.circleClickAreas[2];
    rt.click(board, area.left + area.width / 2, area.top + area.height / 2);
    EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

}  // namespace
