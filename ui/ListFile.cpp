// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFile.h"

#include "Cp1252.h"

#include <QSaveFile>

namespace quarvel {

QByteArray ListFileBytes(const std::string& list) {
    // Decoded as it is: the list's CR LF stay, as spreadsheets on every system read them.
    return QByteArrayLiteral("\xEF\xBB\xBF") + DecodeCp1252(list).toUtf8();
}

QString WriteListFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace quarvel
