#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "FakeDialogs.h"
#include "TestFiles.h"
#include "app/MainForm.h"
#include "app/RepositoryPage.h"
#include "core/RGBHSLUtils.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

TEST(MainFormRepository, StartUpLoadsTheRepositoryAndKeepColorWritesIt) {
  THSLScaleGuard scales;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  WriteFile(dir.filePath("default.cls"), "Sky|16711680\r\n");
  TfrmMain form(dir.path());
  TmbColorList& tree = *form.shRepository->ColorTree;
  EXPECT_EQ(tree.Items(), QStringList{"Sky"});
  EXPECT_EQ(tree.ItemIndex(), 0);

  form.ColorPreview->SetColor(RGB(255, 128, 0));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(ReadFile(form.RepoFileName), "Sky|16711680\r\n#ff8000|33023\r\n");
  EXPECT_EQ(dialogs->messages.size(), 1);
}

TEST(MainFormRepository, ABadRepositoryIsReportedAtStartAndKeptWhole) {
  THSLScaleGuard scales;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  WriteFile(dir.filePath("default.cls"), "a|1\r\nb|x\r\nc|3\r\n");
  TfrmMain form(dir.path());
  ASSERT_EQ(dialogs->errors.size(), 1);
  EXPECT_TRUE(dialogs->errors[0].startsWith("'x' is not a valid integer value")) << dialogs->errors[0].toStdString();
  EXPECT_EQ(form.shRepository->ColorTree->Items(), QStringList{"a"});

  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(ReadFile(dir.filePath("default.cls.bak")), "a|1\r\nb|x\r\nc|3\r\n");
  EXPECT_EQ(ReadFile(dir.filePath("default.cls")), "a|1\r\n#000000|0\r\n");
}
