// The committed desktop icons in PNG form: signature and the size in their IHDR chunks.
#include "file_bytes.h"
#include "png_file.h"

#include <gtest/gtest.h>

namespace quarvel::art::test {
namespace {

// Checks signature, a well-formed IHDR with a correct CRC, and the side length.
void expectPngOfSide(const std::string& name, std::uint32_t side) {
    SCOPED_TRACE(name);
    const std::string png = readFile(dataFile(name));
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(be32(png, 8), 13u) << "IHDR length";
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(be32(png, 16), side) << "width";
    EXPECT_EQ(be32(png, 20), side) << "height";
    EXPECT_EQ(be32(png, 29), crc32(png.substr(12, 17))) << "IHDR CRC";
    EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
}

TEST(QuarvelPng, Is32By32) {
    expectPngOfSide("quarvel.png", 32);
}

TEST(QuarvelPng, LargeIconIs64By64) {
    expectPngOfSide("quarvel-64.png", 64);
}

} // namespace
} // namespace quarvel::art::test
