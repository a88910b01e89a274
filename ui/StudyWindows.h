// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyMap.h"
#include "StudyMapBuild.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QTableWidget;

namespace quarvel {

class LookupField;
class Occurrences;
class Paradigm;
class Session;
class Vocabulary;

// The windows that show the reading at a glance, and the lookups from outside the Latin text:
// the vocabulary of the paragraph on show, every place of a headword, the lookup field, the list
// to study and the handout. Each is created on first use; they share the map of the reading,
// built on a thread of its own when first asked for and again when a file has changed.
class StudyWindows : public QObject {
    Q_OBJECT

public:
    explicit StudyWindows(Session& session);
    ~StudyWindows() override;

    // The vocabulary window, beside the reading window, for the paragraph on show.
    void showVocabulary();
    // After the reading has moved: the vocabulary window follows it.
    void followReading();
    // The places of the headword of that key, in the occurrences window; nothing when the text
    // holds no form of it.
    void showOccurrences(const std::string& key);
    // Looks up a text from outside the Latin text, as a word of the text is looked up.
    void lookUp(const QString& text);
    void openLookupField();
    // Asks where to save the vocabulary on show and saves it there.
    void saveVocabulary();
    // The print dialog for the handout of the paragraph on show.
    void printHandout();
    // Double-clicks and the context menu of the paradigm window's cells.
    void attachParadigm(Paradigm& paradigm);
    void setLanguage(std::int16_t language);
    void hideAll();

    StudyMapBuild& mapBuild() { return build_; }
    // Null until first opened.
    Vocabulary* vocabularyWindow() const { return vocabulary_.get(); }
    Occurrences* occurrencesWindow() const { return occurrences_.get(); }
    LookupField* lookupField() const { return lookupField_.get(); }

private:
    void buildEnded();
    void showPlace(Occurrence place);
    void selectPlace(Occurrence place);
    void showOccurrencesOf(std::size_t headword);
    void paradigmMenu(Paradigm& paradigm, QTableWidget& page, const QPoint& at);
    // The map of the files as they are now; null while it is on its way (a build has been
    // asked for), and after a failure, which is shown.
    std::shared_ptr<const StudyMap> readyMap();
    Vocabulary& vocabulary();
    Occurrences& occurrences();

    Session& session_;
    StudyMapBuild build_;
    std::unique_ptr<Vocabulary> vocabulary_;
    std::unique_ptr<Occurrences> occurrences_;
    std::unique_ptr<LookupField> lookupField_;
    // The key whose occurrences were asked for while the map was on its way.
    std::optional<std::string> pendingOccurrences_;
    // The list to save and the handout asked for while the map was on its way.
    bool pendingSave_ = false;
    bool pendingPrint_ = false;
};

} // namespace quarvel
