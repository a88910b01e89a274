// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextMapLoader.h"

#include <QThread>

namespace quarvel {

TextMapLoader::~TextMapLoader() {
    if (thread_ != nullptr) {
        thread_->wait();
        delete thread_;
    }
}

void TextMapLoader::RequestMap() {
    if (thread_ != nullptr) {
        again_ = true;
        return;
    }
    again_ = false;
    built_.reset();
    buildFailure_ = nullptr;
    thread_ = QThread::create([this] {
        try {
            built_ = std::make_shared<const TextMap>(TextMap::Build(folder_));
        } catch (...) {
            buildFailure_ = std::current_exception();
        }
    });
    // Delivered on the window's thread, after the build's thread has returned.
    connect(thread_, &QThread::finished, this, &TextMapLoader::finish);
    thread_->start();
}

std::shared_ptr<const TextMap> TextMapLoader::freshMap() {
    if (map_ && !map_->Changed(folder_))
        return map_;
    RequestMap();
    return nullptr;
}

void TextMapLoader::finish() {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // A request during the build may have seen the files change under it.
    if (again_) {
        RequestMap();
        return;
    }
    failure_ = buildFailure_;
    if (failure_) {
        emit mapFailed();
        return;
    }
    map_ = std::move(built_);
    emit mapReady();
}

} // namespace quarvel
