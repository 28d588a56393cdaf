#include "app/boards.h"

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

namespace app {

namespace {

template <typename Board>
std::unique_ptr<forms::Form> make(forms::Runtime& runtime, shell::Services& services) {
  return std::make_unique<Board>(runtime, services);
}

template <typename Board>
std::vector<std::string> screenFaults(const forms::Form& window) {
  return static_cast<const Board&>(window).screenFaults();
}

}  // namespace

std::span<const shell::BoardRow> boards() {
  using enum shell::WindowId;
  using enum shell::BoardGroup;
  static const std::vector<shell::BoardRow> rows = {
      {square, "square", make<square::SquareBoard>, screenFaults<square::SquareBoard>, twoD, {{1, "2D - Beginner's Grendale and Orbfield"}}},
      {triangle,
       "triangle",
       make<triangle::TriangleBoard>, screenFaults<triangle::TriangleBoard>,
       twoD,
       {{2, "2D - Thwonk Pyramo in Grendale and Orbfield   (Triangular)"}}},
      {largeSquare,
       "largeSquare",
       make<large_square::LargeSquareBoard>, screenFaults<large_square::LargeSquareBoard>,
       twoD,
       {{3, "2D - Super Thwonk Plus in Grendale and Orbfield"}}},
      {house, "house", make<house::HouseBoard>, screenFaults<house::HouseBoard>, twoD, {{4, "2D - Secret Level 1- Our House"}}},
      {wheel,
       "wheel",
       make<wheel::WheelBoard>, screenFaults<wheel::WheelBoard>,
       twoD,
       {{5, "2D - Secret Level 2- Beyond Orbfield - Torus Ferris Donut Wheel"}}},
      {cube, "cube", make<cube::CubeBoard>, screenFaults<cube::CubeBoard>, threeD, {{7, "3D - Plexor Ultra Squared and Ultra Thwonked"}}},
      {wall,
       "wall",
       make<wall::WallBoard>, screenFaults<wall::WallBoard>,
       threeD,
       {{8, "3D - Thwonk the Wall", 1}, {9, "3D - Thwonk a Bigger Wall", 2}, {10, "3D - Thwonk the Great Wall", 3}}},
      {tetrahedron,
       "tetrahedron",
       make<tetrahedron::TetrahedronBoard>, screenFaults<tetrahedron::TetrahedronBoard>,
       threeD,
       {{11, "3D - Thwonk Pyramo   (Triangular)"}}},
      {tesseract, "tesseract", make<tesseract::TesseractBoard>, screenFaults<tesseract::TesseractBoard>, fourD, {{11, "4D - Wire Frame"}}},
      {triangle4d,
       "triangle4d",
       make<triangle4d::Triangle4dBoard>, screenFaults<triangle4d::Triangle4dBoard>,
       fourD,
       {{12, "4D - Thwonk Pyramo in 4D   (Triangular)"}}},
      {ring, "ring", make<ring::RingBoard>, screenFaults<ring::RingBoard>, fourD, {{13, "4D - Quellspan Thwonk"}}},
  };
  return rows;
}

}  // namespace app
