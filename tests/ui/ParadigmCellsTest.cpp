// SPDX-License-Identifier: GPL-3.0-or-later
// The paradigm window over the shipped form file, in English: the principal parts and the cells
// that a grammar prints in two words, as the window shows them for fio, vagor, nolo and sum.
#include "Cp1252.h"
#include "FormFile.h"
#include "MemoryFolder.h"
#include "Paradigm.h"
#include "ParadigmTable.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quarvel::test {
namespace {

FormBlock ShippedBlock(const std::string& key) {
    std::ifstream in(std::string(QUARVEL_SHIPPED_DATA) + "/quaforms.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    MemoryFolder folder;
    folder.Put(FormFile, bytes.str());
    return ReadFormBlocks(folder, {key}).front();
}

// The text of the cell, on any page of the window, in the row whose heading, as a screen reader
// hears it, is rowHeading and the column headed column.
QString CellText(const Paradigm& window, const QString& rowHeading, const QString& column) {
    for (QTableWidget* table : window.formPages())
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c)->text() != column)
                continue;
            for (int r = 0; r < table->rowCount(); ++r)
                if (table->verticalHeaderItem(r)->data(Qt::AccessibleTextRole).toString() ==
                        rowHeading &&
                    table->item(r, c) != nullptr)
                    return table->item(r, c)->text();
        }
    return QStringLiteral("(no such cell)");
}

TEST(ParadigmCellsTest, PrincipalPartsAndTwoWordCellsOfTheShippedForms) {
    struct Row {
        const char* name;
        const char* key; // code page 1252 with marks as the index writes it
        const char* parts;
        const char* rowHeading;
        const char* column;
        const char* cell;
    } rows[] = {
        {"fio's parts", "f~i~o,", "Principal parts: f\u012b\u014d, fier\u012b, factus sum",
         "pres. ind. 3rd sg.", "Passive", "fit"},
        {"fio's perfect", "f~i~o,", "Principal parts: f\u012b\u014d, fier\u012b, factus sum",
         "perf. ind. 3rd sg.", "Passive", "factus est"},
        {"nolo, second singular", "n~ol~o,",
         "Principal parts: n\u014dl\u014d, n\u014dlle, n\u014dlu\u012b", "pres. ind. 2nd sg.",
         "Active", "n\u014dn v\u012bs"},
        {"nolo, third singular", "n~ol~o,",
         "Principal parts: n\u014dl\u014d, n\u014dlle, n\u014dlu\u012b", "pres. ind. 3rd sg.",
         "Active", "n\u014dn vult"},
        {"nolo, second plural", "n~ol~o,",
         "Principal parts: n\u014dl\u014d, n\u014dlle, n\u014dlu\u012b", "pres. ind. 2nd pl.",
         "Active", "n\u014dn vultis"},
        {"vagor, a deponent", "vagor,",
         "Principal parts: vagor, vag\u0101r\u012b, vag\u0101tus sum", "perf. ind. 3rd sg.",
         "Deponent", "vag\u0101tus est"},
        {"sum's future infinitive", "sum,", "Principal parts: sum, esse, fu\u012b, fut\u016brus",
         "fut. inf.", "Active", "fut\u016brus esse, fore"},
    };
    Paradigm window;
    for (const Row& row : rows) {
        const FormBlock block = ShippedBlock(row.key);
        ASSERT_FALSE(block.empty()) << row.name;
        window.showTable(row.key, BuildParadigm(block, ""), 1);
        EXPECT_EQ(window.partsLabel()->text(), QString::fromUtf8(row.parts)) << row.name;
        EXPECT_EQ(
            CellText(window, QString::fromUtf8(row.rowHeading), QString::fromUtf8(row.column)),
            QString::fromUtf8(row.cell))
            << row.name;
    }
}

} // namespace
} // namespace quarvel::test
