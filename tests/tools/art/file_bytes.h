// SPDX-License-Identifier: GPL-3.0-or-later
// Reading files and little- and big-endian numbers for the tests of the art files.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace quarvel::art::test {

// The whole content of the file at path; throws std::runtime_error naming it if unreadable.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The byte at offset as an unsigned number.
inline std::uint32_t u8(const std::string& bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes.at(offset));
}

// The little-endian 16-bit number at offset.
inline std::uint32_t le16(const std::string& bytes, std::size_t offset) {
    return u8(bytes, offset) | u8(bytes, offset + 1) << 8;
}

// The little-endian 32-bit number at offset.
inline std::uint32_t le32(const std::string& bytes, std::size_t offset) {
    return le16(bytes, offset) | le16(bytes, offset + 2) << 16;
}

// The big-endian 32-bit number at offset.
inline std::uint32_t be32(const std::string& bytes, std::size_t offset) {
    return u8(bytes, offset) << 24 | u8(bytes, offset + 1) << 16 | u8(bytes, offset + 2) << 8 |
           u8(bytes, offset + 3);
}

// The path of a committed file of data/.
inline std::string dataFile(const std::string& name) {
    return std::string(QUARVEL_DATA_DIR) + "/" + name;
}

} // namespace quarvel::art::test
