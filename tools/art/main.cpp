// quarvel-art: draws the title picture and the program icon into a folder.
#include "dib_files.h"
#include "icon_picture.h"
#include "png_file.h"
#include "title_picture.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Writes bytes to path; on failure tells why on standard error and returns false.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
    }
    if (!out) {
        std::cerr << "quarvel-art: cannot write " << path.string() << ": " << std::strerror(errno)
                  << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quarvel-art OUTPUT_FOLDER\n"
                     "writes title.bmp, quarvel.ico, quarvel.png and quarvel-64.png\n";
        return 2;
    }
    namespace art = quarvel::art;
    const std::filesystem::path folder = argv[1];
    const art::IndexedImage icon = art::drawIcon(32);
    const bool written =
        writeFile(folder / "title.bmp", art::encodeBmp8(art::drawTitlePicture())) &&
        writeFile(folder / "quarvel.ico", art::encodeIco4(icon)) &&
        writeFile(folder / "quarvel.png", art::encodePng(icon)) &&
        writeFile(folder / "quarvel-64.png", art::encodePng(art::drawIcon(64)));
    return written ? 0 : 1;
}
