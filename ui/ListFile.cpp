// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFile.h"

#include "Cp1252.h"

#include <QSaveFile>

namespace quarvel {

QByteArray ListFileBytes(const std::string& list) {
    return QByteArrayLiteral("\xEF\xBB\xBF") + FromCore(list).toUtf8();
}

QString WriteListFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a write the disk cuts short (a full disk, a size limit) is seen here:
    // through the buffer this Qt reports such a write whole and commits the cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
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
