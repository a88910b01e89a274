// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "StudyMap.h"

#include <QObject>

#include <exception>
#include <memory>

class QThread;

namespace quarvel {

class TextMapLoader;

// The map of the reading that the vocabulary and the occurrences read: the text map of the
// loader, which the marked text shares, with the paragraphs added on a thread of its own, so
// that the windows go on answering. A map is made again only when a file it was built from has
// changed since.
class StudyMapBuild : public QObject {
    Q_OBJECT

public:
    StudyMapBuild(Folder& folder, TextMapLoader& texts);
    ~StudyMapBuild() override;

    // Starts a build unless a map of the files as they are now is there or on its way.
    void request();
    // The map last built; null before the first build has ended, or after a failed one.
    std::shared_ptr<const StudyMap> map() const { return map_; }
    // Whether a map is on its way: the text map or the paragraphs.
    bool building() const { return thread_ != nullptr || waitingForText_; }
    // What ended the last build, once; null when it ended well. Taking it lets the next request
    // try again.
    std::exception_ptr takeFailure();

signals:
    // A build has ended, well or not.
    void ended();

private:
    void textReady();
    void textFailed();
    void startFrom(std::shared_ptr<const TextMap> text);
    void finish();

    Folder& folder_;
    TextMapLoader& texts_;
    std::shared_ptr<const StudyMap> map_;
    // The build on its way, written by its thread alone until it ends.
    std::shared_ptr<StudyMap> next_;
    std::exception_ptr nextFailure_;
    std::exception_ptr failure_;
    QThread* thread_ = nullptr;
    // A text map has been asked of the loader and not yet come.
    bool waitingForText_ = false;
};

} // namespace quarvel
