#pragma once
// Repository pages for the tests: over a new file, or over one that holds two colors,
// "mine" and "kept", already loaded; fixtures written beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "FakeDialogs.h"
#include "TestFiles.h"
#include "app/RepositoryPage.h"
#include "core/RGBHSLUtils.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

// A repository page over "default.cls" in a fresh folder.
struct RepositoryPageFixture : ::testing::Test {
  THSLScaleGuard scales;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  QString repo;
  TmbColorPreview preview;
  std::unique_ptr<TRepositoryPage> page;

  void SetUp() override {
    repo = dir.filePath("default.cls");
    page = std::make_unique<TRepositoryPage>(preview, repo, dir.path());
  }
  TmbColorList& tree() { return *page->ColorTree; }
  QStringList Names() { return tree().Items(); }
  QString Fixture(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    WriteFile(path, bytes);
    return path;
  }
};

struct RepositoryWithTwoColors : RepositoryPageFixture {
  void SetUp() override {
    RepositoryPageFixture::SetUp();
    WriteFile(repo, "mine|1\r\nkept|2\r\n");
    page->LoadColorList(repo);
  }
  // The file the list should be written as.
  QByteArray ListText() {
    QByteArray text;
    for (const TmbColor& c : tree().Colors) text += c.Name.toUtf8() + '|' + QByteArray::number(c.Value) + "\r\n";
    return text;
  }
};
