// Each edition's locale for the system's dialogs, dates and numbers whatever
// the session's: a session with no language of its own (C.UTF-8, as a fresh
// install or a shared school account) still gets French sizes, dates and
// file types in the French edition's file dialog and British dates in the
// English one; the session's own setting comes back for the programs the
// program starts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdlib>
#include <filesystem>

#include "platform/gui/Application.h"
#include "platform/testing/OwnDisplay.h"

namespace {

// The file dialog's row of a folder and of a file, once the model has read
// them: type and date columns.
struct Row {
    QString folderType, fileSize, fileDate;
};

Row dialogRows(const QString& root) {
    QFileSystemModel model;
    const QModelIndex top = model.setRootPath(root);
    Row r;
    // The model reads the folder on a thread of its own: its rows, then
    // their details, come in as the events are handled.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        r = Row{};
        for (int i = 0; i < model.rowCount(top); ++i) {
            const QModelIndex name = model.index(i, 0, top);
            if (model.isDir(name)) r.folderType = model.data(name.siblingAtColumn(2)).toString();
            else {
                r.fileSize = model.data(name.siblingAtColumn(1)).toString();
                r.fileDate = model.data(name.siblingAtColumn(3)).toString();
            }
        }
        if (!r.folderType.isEmpty() && !r.fileSize.isEmpty() && !r.fileDate.isEmpty()) break;
    }
    return r;
}

void childChecks(const char* expectedName, const QString& folderType, const QString& size, const QString& date) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of EditionLocale.WhateverTheSessions";
    EXPECT_EQ(QLocale::system().name().toStdString(), expectedName);
    EXPECT_EQ(QLocale().name().toStdString(), expectedName);
    // The session's own setting is back for the programs started later.
    ASSERT_NE(std::getenv("LC_ALL"), nullptr);
    EXPECT_STREQ(std::getenv("LC_ALL"), "C.UTF-8");
    plat::loadSystemTranslations(std::string(expectedName).substr(0, 2));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("jux-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "contes");
    {
        QFile f(QString::fromStdString((dir / "loup.jux").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1536, 'x'));
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime(QDate(2026, 12, 27), QTime(22, 45)), QFileDevice::FileModificationTime);
    }
    const Row r = dialogRows(QString::fromStdString(dir.string()));
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.folderType.toStdString(), folderType.toStdString());
    EXPECT_EQ(r.fileSize.toStdString(), size.toStdString());
    EXPECT_EQ(r.fileDate.toStdString(), date.toStdString());
    EXPECT_EQ(QLocale().toString(12.7, 'f', 2).toStdString(), QString(expectedName).startsWith("fr") ? "12,70" : "12.70");
    plat::loadSystemTranslations("en");
}

TEST(EditionLocale, ChildFrench) {
    childChecks("fr_FR", "Dossier", QString::fromUtf8("1,50\u00A0Kio").replace(QChar(0xA0), QChar(0x20)),
                "27/12/2026 22:45");
}

TEST(EditionLocale, ChildEnglish) { childChecks("en_GB", "Folder", "1.50 KiB", "27/12/2026 22:45"); }

TEST(EditionLocale, WhateverTheSessions) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
        GTEST_SKIP() << "Qt's French translations are not installed";
    for (const char* edition : {"fr_FR", "en_GB"}) {
        SCOPED_TRACE(edition);
        const std::string child = std::string("EditionLocale.Child") + (edition[0] == 'f' ? "French" : "English");
        plat::testing::runTestInChild(child, {"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "LANGUAGE=",
                                              std::string("JUX_TEST_EDITION_LOCALE=") + edition});
    }
}

}  // namespace
