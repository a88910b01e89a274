// SPDX-License-Identifier: GPL-3.0-or-later
#include "Folder.h"
#include "Session.h"

#include <QApplication>

// The reader takes no options of its own and reads its data files from the folder it is started
// in.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvel"));
    quarvel::WorkingFolder folder;
    return quarvel::RunReader(folder);
}
