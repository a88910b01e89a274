// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace quarvel {

// A data file that cannot be opened or read as the program needs it. The message begins with the
// file's name and says what is wrong in words a reader can act on.
class DataFileError : public std::runtime_error {
public:
    DataFileError(const std::string& file, const std::string& fault)
        : std::runtime_error(file + ": " + fault), file_(file) {}

    const std::string& File() const { return file_; }

private:
    std::string file_;
};

// A data file that is not in the folder at all, for the readers to whom such a file is optional.
class MissingFileError : public DataFileError {
public:
    using DataFileError::DataFileError;
};

} // namespace quarvel
