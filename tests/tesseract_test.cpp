#include <gtest/gtest.h>
TEST(TesseractTables, Placeholder) {}
