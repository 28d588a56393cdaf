// The rows of the table of boards, each with the class of its board. The
// program's rows (`app::boards()`) are built from these lines, and so are the
// tests' lists of boards: a test reaches each board's class through its row,
// so a board joins every shared test by its row alone, and a board that lacks
// what a shared test asks of its class does not build.
#pragma once

#include <vector>

#include "boards/cube/cube_board.h"
#include "boards/house/house_board.h"
#include "boards/large_square/large_square_board.h"
#include "boards/ring/ring_board.h"
#include "boards/square/square_board.h"
#include "boards/tesseract/tesseract_board.h"
#include "boards/tetrahedron/tetrahedron_board.h"
#include "boards/triangle/triangle_board.h"
#include "boards/triangle4d/triangle4d_board.h"
#include "boards/wall/wall_board.h"
#include "boards/wheel/wheel_board.h"
#include "shell/boards.h"

namespace app {

// Calls `rows.add<Board>(id, name, group, otherGames)` for every board, in the
// order of the Other Games menus: the id (a name in `shell::WindowId`), the
// window's name, its Other Games group and items (`shell::BoardRow`).
template <class Rows>
void tableOfBoards(Rows& rows) {
  using enum shell::WindowId;
  using enum shell::BoardGroup;
  using Items = std::vector<shell::OtherGamesItem>;
  rows.template add<square::SquareBoard>(square, "square", twoD, Items{{1, "2D - Beginner's Grendale and Orbfield"}});
  rows.template add<triangle::TriangleBoard>(triangle, "triangle", twoD,
                                             Items{{2, "2D - Thwonk Pyramo in Grendale and Orbfield   (Triangular)"}});
  rows.template add<large_square::LargeSquareBoard>(largeSquare, "largeSquare", twoD,
                                                    Items{{3, "2D - Super Thwonk Plus in Grendale and Orbfield"}});
  rows.template add<house::HouseBoard>(house, "house", twoD, Items{{4, "2D - Secret Level 1- Our House"}});
  rows.template add<wheel::WheelBoard>(wheel, "wheel", twoD,
                                       Items{{5, "2D - Secret Level 2- Beyond Orbfield - Torus Ferris Donut Wheel"}});
  rows.template add<cube::CubeBoard>(cube, "cube", threeD, Items{{7, "3D - Plexor Ultra Squared and Ultra Thwonked"}});
  rows.template add<wall::WallBoard>(
      wall, "wall", threeD,
      Items{
          {8, "3D - Thwonk the Wall", 1}, {9, "3D - Thwonk a Bigger Wall", 2}, {10, "3D - Thwonk the Great Wall", 3}});
  rows.template add<tetrahedron::TetrahedronBoard>(tetrahedron, "tetrahedron", threeD,
                                                   Items{{11, "3D - Thwonk Pyramo   (Triangular)"}});
  rows.template add<tesseract::TesseractBoard>(tesseract, "tesseract", fourD, Items{{11, "4D - Wire Frame"}});
  rows.template add<triangle4d::Triangle4dBoard>(triangle4d, "triangle4d", fourD,
                                                 Items{{12, "4D - Thwonk Pyramo in 4D   (Triangular)"}});
  rows.template add<ring::RingBoard>(ring, "ring", fourD, Items{{13, "4D - Quellspan Thwonk"}});
}

namespace detail {
template <class Visit>
struct BoardClassRows {
  Visit& visit;
  template <class Board>
  void add(shell::WindowId id, const char*, shell::BoardGroup, const std::vector<shell::OtherGamesItem>&) {
    visit.template operator()<Board>(id);
  }
};
}  // namespace detail

// Calls `visit.template operator()<Board>(id)` for every row of the table, in
// its order, with the row's board class: how the tests take their lists of
// boards from the table.
template <class Visit>
void forEachBoardClass(Visit visit) {
  detail::BoardClassRows<Visit> rows{visit};
  tableOfBoards(rows);
}

}  // namespace app
