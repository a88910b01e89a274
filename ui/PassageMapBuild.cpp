// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassageMapBuild.h"

#include "DataFileError.h"
#include "FormFile.h"
#include "LexiconLookup.h"
#include "ParagraphReader.h"

#include <QThread>

namespace quarvel {

namespace {

// Builds a passage map on a worker thread and keeps the last good one until the data files change.
// A request opens the files to watch and starts the thread; its end, signalled or waited for,
// leads to one finishing step that publishes the map or drops it, then emits ended. The worker
// writes only the new map and the failure, which the owner reads once no thread is set.
const char* const MapFiles[] = {ParagraphReader::FileName, LexiconLookup::IndexFile,
                                LexiconLookup::LexiconFile, FormFile};

} // namespace

PassageMapBuild::PassageMapBuild(Folder& folder) : folder_(folder) {}

// The worker uses this object's folder and failure, so it must end before they go.
PassageMapBuild::~PassageMapBuild() {
    wait();
}

bool PassageMapBuild::filesChanged() const {
    if (watched_.empty())
        return true;
    for (const auto& source : watched_)
        if (source && source->Changed())
            return true;
    return false;
}

// Does nothing while a build runs, while a failure is still untaken, or while the map is current.
// After takeFailure the map is null, so the next request builds even if no file changed.
void PassageMapBuild::request() {
    if (thread_ != nullptr || failure_ || (map_ && !filesChanged()))
        return;
    watched_.clear();
    for (const char* name : MapFiles) {
        try {
            watched_.push_back(folder_.Open(name));
        } catch (const DataFileError&) {
            // The build says what is wrong with it; a missing form file is no fault.
            watched_.push_back(nullptr);
        }
    }
    next_ = std::make_shared<PassageMap>();
    // The lambda's own shared pointer keeps the target map alive for the worker.
    thread_ = QThread::create([this, next = next_] {
        try {
            *next = BuildPassageMap(folder_);
        } catch (...) {
            failure_ = std::current_exception();
        }
    });
    // A build that wait() has ended already reports its end again later; only the one on its
    // way counts.
    connect(thread_, &QThread::finished, this, [this, thread = thread_] {
        if (thread == thread_)
            finish();
    });
    thread_->start();
}

void PassageMapBuild::wait() {
    // Finishing here, without the event loop, means that ended is emitted before wait returns.
    if (thread_ != nullptr) {
        thread_->wait();
        finish();
    }
}

void PassageMapBuild::finish() {
    if (thread_ == nullptr)
        return;
    thread_->deleteLater();
    thread_ = nullptr;
    if (failure_)
        map_.reset();
    else
        map_ = std::move(next_);
    next_.reset();
    emit ended();
}

std::exception_ptr PassageMapBuild::takeFailure() {
    std::exception_ptr failure = failure_;
    failure_ = nullptr;
    return failure;
}

} // namespace quarvel
