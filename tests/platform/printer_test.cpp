/*
 * Prints PDF files through PdfPrinters into a sandbox folder and judges them by what ends up on
 * the disk. A job runs from startJob through setFont, print and newPage to finish, and the file is
 * read only after finish. The number of pages is counted in the bytes of the file; the text is
 * compared only where the computer has a tool to extract it.
 */
#include "platform/printer.h"
#include "tests/platform/pdf_file.h"
#include "tests/support/test_platform.h"

#include <QFileInfo>

namespace nuvra {

namespace {

TEST(PdfPrinter, PrintsPagesOfTextInMillimetres) {
    const Sandbox files;
    PdfPrinters printers{files.path("printouts")}; // a folder that does not exist yet
    std::unique_ptr<Printer> job = printers.startJob("page");
    ASSERT_TRUE(job);

    // A4 less the paper's margins.
    const QSizeF page = job->pageSize();
    EXPECT_GT(page.width(), 170);
    EXPECT_LE(page.width(), 210);
    EXPECT_GT(page.height(), 250);
    EXPECT_LE(page.height(), 297);

    ASSERT_TRUE(job->setFont("arial", 10, false));
    // 10 points are 3.53 mm; a line takes a little more.
    EXPECT_GT(job->lineHeight(), 3.5);
    EXPECT_LT(job->lineHeight(), 5.0);
    const double one = job->textWidth("Ж");
    EXPECT_GT(one, 1.0);
    EXPECT_NEAR(job->textWidth("ЖЖЖЖ"), 4 * one, 0.1);
    ASSERT_TRUE(job->setFont("arial", 20, true));
    // 20 points are 7.06 mm. The earlier font had lines under 5 mm, so this fails if the second
    // setFont did not take effect.
    EXPECT_GT(job->lineHeight(), 7.0);

    EXPECT_TRUE(job->print({20, 20}, "Первая страница"));
    EXPECT_TRUE(job->newPage());
    EXPECT_TRUE(job->print({20, page.height() - 10}, "Вторая внизу"));
    ASSERT_TRUE(job->finish());

    const QString path = printers.fileOf("page");
    EXPECT_EQ(pdfPages(files.read("printouts/page.pdf")), 2);
    if (const std::optional<QStringList> text = pdfText(path)) {
        ASSERT_THAT(*text, SizeIs(2));
        EXPECT_THAT((*text)[0], Holds("Первая страница"));
        EXPECT_THAT((*text)[1], Holds("Вторая внизу"));
    }
}

TEST(PdfPrinter, ALaterJobReplacesTheFileAndADroppedOneLeavesNone) {
    const Sandbox files;
    PdfPrinters printers{files.folder().path()};
    // The longer job comes first: a count of 1 after the second one shows that the file was
    // replaced, not added to. A job starts on its first page, so newPage is called twice for 3
    // pages and not at all for 1.
    for (int pages : {3, 1}) {
        std::unique_ptr<Printer> job = printers.startJob("twice");
        ASSERT_TRUE(job);
        for (int page = 1; page < pages; ++page)
            ASSERT_TRUE(job->newPage());
        ASSERT_TRUE(job->finish());
        EXPECT_EQ(pdfPages(files.read("twice.pdf")), pages);
    }

    {
        // The inner scope destroys the job without finish, so that its destructor has run before
        // the folder is looked at.
        std::unique_ptr<Printer> job = printers.startJob("dropped");
        ASSERT_TRUE(job);
        ASSERT_TRUE(job->setFont("arial", 12, false));
        ASSERT_TRUE(job->print({10, 10}, "не нужно"));
    }
    EXPECT_FALSE(files.has("dropped.pdf"));
}

TEST(PdfPrinter, WithoutPrinterOrPlaceForTheFileNothingSucceeds) {
    const Sandbox files;
    PdfPrinters absent{files.folder().path()};
    absent.setAvailable(false);
    EXPECT_FALSE(absent.startJob("none"));

    files.obstruct("blocked.pdf");
    // A plain file in the middle of the path keeps the folder "file/sub" from being made.
    files.write("file", "a file where the folder should be");
    for (const auto& [folder, name] : {std::pair{files.folder().path(), "blocked"}, {files.path("file/sub"), "x"}}) {
        PdfPrinters printers{folder};
        std::unique_ptr<Printer> job = printers.startJob(name);
        if (!job) continue; // refused at once: as good as failing later
        (void)job->setFont("arial", 12, false);
        (void)job->print({10, 10}, "текст");
        // The results of the steps before are ignored: a job may accept them, as long as finish
        // reports the failure.
        EXPECT_FALSE(job->finish()) << name;
        EXPECT_FALSE(QFileInfo{printers.fileOf(name)}.isFile()) << name;
    }
}

} // namespace
} // namespace nuvra
