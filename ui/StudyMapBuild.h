// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "StudyMap.h"

#include <QObject>

#include <exception>
#include <memory>
#include <vector>

class QThread;

namespace quarvel {

// The map of the reading, built on a thread of its own so that the windows go on answering, and
// built again only when one of its files has changed since it was last read.
class StudyMapBuild : public QObject {
    Q_OBJECT

public:
    explicit StudyMapBuild(Folder& folder);
    ~StudyMapBuild() override;

    // Starts a build unless a map of the files as they are now is there or on its way.
    void request();
    // Waits for a build on its way to end.
    void wait();
    // The map last built; null before the first build has ended, or after a failed one.
    std::shared_ptr<const StudyMap> map() const { return map_; }
    bool building() const { return thread_ != nullptr; }
    // What ended the last build, once; null when it ended well. Taking it lets the next request
    // try again.
    std::exception_ptr takeFailure();

signals:
    // A build has ended, well or not.
    void ended();

private:
    bool filesChanged() const;
    void finish();

    Folder& folder_;
    std::shared_ptr<const StudyMap> map_;
    // The result of the build on its way, written by its thread alone until it ends.
    std::shared_ptr<StudyMap> next_;
    std::exception_ptr failure_;
    QThread* thread_ = nullptr;
};

} // namespace quarvel
