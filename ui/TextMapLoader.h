// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MarkedText.h"

#include <QObject>

#include <exception>
#include <memory>

class QThread;

namespace quarvel {

class Folder;

// Builds the text map of the reading on a thread of its own, so that the window goes on while
// the files are read, and hands it out on the window's thread.
class TextMapLoader final : public QObject, public TextMapRequests {
    Q_OBJECT

public:
    explicit TextMapLoader(Folder& folder) : folder_(folder) {}
    // Waits for a build that is under way.
    ~TextMapLoader() override;
    TextMapLoader(const TextMapLoader&) = delete;
    TextMapLoader& operator=(const TextMapLoader&) = delete;

    // Starts a build from the files as they are now. A request while a build is under way starts
    // another when that one is done, whose map is the one handed out.
    void RequestMap() override;
    // The last map built; null before the first.
    const std::shared_ptr<const TextMap>& map() const { return map_; }
    // The last map built when no file it was built from has changed since; else null, and a new
    // map is being built (mapReady or mapFailed follows). Null and a build started before the
    // first map too.
    std::shared_ptr<const TextMap> freshMap();
    // What the last build threw (a data file's fault, memory that ran out); null after one that
    // worked.
    const std::exception_ptr& failure() const { return failure_; }
    // Whether a build is under way.
    bool building() const { return thread_ != nullptr; }

signals:
    // A map has been built: map() holds it.
    void mapReady();
    // A build failed: failure() says why.
    void mapFailed();

private:
    void finish();

    Folder& folder_;
    QThread* thread_ = nullptr;
    bool again_ = false;
    // Written by the build's thread, read on the window's after it has finished.
    std::shared_ptr<const TextMap> built_;
    std::exception_ptr buildFailure_;
    std::shared_ptr<const TextMap> map_;
    std::exception_ptr failure_;
};

} // namespace quarvel
