// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyMapBuild.h"

#include <QThread>

namespace quarvel {

StudyMapBuild::StudyMapBuild(Folder& folder) : folder_(folder) {}

StudyMapBuild::~StudyMapBuild() {
    wait();
}

bool StudyMapBuild::filesChanged() const {
    return !map_ || map_->text.Changed(folder_);
}

void StudyMapBuild::request() {
    if (thread_ != nullptr || failure_ || (map_ && !filesChanged()))
        return;
    next_ = std::make_shared<StudyMap>();
    thread_ = QThread::create([this, next = next_] {
        try {
            *next = BuildStudyMap(folder_);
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

void StudyMapBuild::wait() {
    if (thread_ != nullptr) {
        thread_->wait();
        finish();
    }
}

void StudyMapBuild::finish() {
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

std::exception_ptr StudyMapBuild::takeFailure() {
    std::exception_ptr failure = failure_;
    failure_ = nullptr;
    return failure;
}

} // namespace quarvel
