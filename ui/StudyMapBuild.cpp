// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyMapBuild.h"

#include "TextMapLoader.h"

#include <QThread>

namespace quarvel {

// Builds the study map in two stages: a current text map is awaited from the shared loader, then a
// thread adds the rest. Both ways out, finish and textFailed, set the map or the failure before
// they emit ended. A failure stays until takeFailure clears it, and request does nothing while it
// is there.
StudyMapBuild::StudyMapBuild(Folder& folder, TextMapLoader& texts)
    : folder_(folder), texts_(texts) {
    connect(&texts_, &TextMapLoader::mapReady, this, &StudyMapBuild::textReady);
    connect(&texts_, &TextMapLoader::mapFailed, this, &StudyMapBuild::textFailed);
}

// The thread's function uses this object and the folder, so it must have returned before the
// members go.
StudyMapBuild::~StudyMapBuild() {
    if (thread_ != nullptr) {
        thread_->wait();
        delete thread_;
    }
}

void StudyMapBuild::request() {
    if (building() || failure_)
        return;
    const std::shared_ptr<const TextMap>& text = texts_.map();
    if (texts_.building() || !text || text->Changed(folder_)) {
        waitingForText_ = true;
        if (!texts_.building())
            texts_.RequestMap();
        return;
    }
    if (!map_ || map_->text != text)
        startFrom(text);
}

void StudyMapBuild::textReady() {
    // The loader serves others too; a map not waited for here starts no build.
    if (!waitingForText_)
        return;
    waitingForText_ = false;
    startFrom(texts_.map());
}

void StudyMapBuild::textFailed() {
    if (!waitingForText_)
        return;
    waitingForText_ = false;
    failure_ = texts_.failure();
    map_.reset();
    emit ended();
}

void StudyMapBuild::startFrom(std::shared_ptr<const TextMap> text) {
    // The thread fills a map of its own, so map_ stays readable until finish swaps it.
    next_ = std::make_shared<StudyMap>();
    nextFailure_ = nullptr;
    thread_ = QThread::create([this, next = next_, text = std::move(text)] {
        try {
            *next = BuildStudyMap(folder_, text);
        } catch (...) {
            nextFailure_ = std::current_exception();
        }
    });
    // Delivered on the window's thread, after the build's thread has returned.
    connect(thread_, &QThread::finished, this, &StudyMapBuild::finish);
    thread_->start();
}

void StudyMapBuild::finish() {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    failure_ = nextFailure_;
    if (failure_)
        map_.reset();
    else
        map_ = std::move(next_);
    next_.reset();
    emit ended();
}

std::exception_ptr StudyMapBuild::takeFailure() {
    std::exception_ptr failure = failure_;
    failure_ = nullptr;
    return failure;
}

} // namespace quarvel
