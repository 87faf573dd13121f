/*
 * Loads the ped catalogue and the add-on ped lists from files and checks the global lists they
 * fill. A test writes its input with putFile and calls the loader; results land in
 * pedListCategories, or in pedAddonNames and pedAddonModels, where equal positions belong
 * together. A load that succeeds is remembered and the file is not read again, so the order of
 * writing and loading matters.
 */
#include "persistence/addon_peds.h"
#include "persistence/ped_list.h"
#include "support/fixture.h"

using CatalogueTest = PluginTest;

TEST_F(CatalogueTest, TheShippedCatalogueHasEveryModelOnceInCategoriesOfAHandySize) {
  installShippedCatalogue();
  ASSERT_TRUE(loadPedList());
  std::set<std::string> models;
  std::size_t entries = 0;
  for (const PedListCategory& category : pedListCategories) {
    // Captions need to be unique only within their category, while models must be unique across
    // the whole catalogue, which the set size against the entry count proves at the end.
    std::set<std::string> captions;
    for (const PedListEntry& entry : category.entries) {
      models.insert(entry.modelName);
      EXPECT_TRUE(captions.insert(entry.caption).second) << entry.caption;
      EXPECT_THAT(entry.caption, testing::MatchesRegex("[A-Z][^_~]{1,35}"));
    }
    EXPECT_LE(category.entries.size(), 60u) << category.name;
    entries += category.entries.size();
  }
  EXPECT_EQ(entries, 1106u);
  EXPECT_EQ(models.size(), entries);
}

TEST_F(CatalogueTest, CategoriesKeepTheFilesOrderAndAreReadOnce) {
  // Spaces in a name and an empty caption are kept, other elements are ignored, a Category below
  // another element is not found, and two categories of the same name stay separate.
  putFile(cataloguePath, R"(<r><Category name="B"><Ped name=" x " caption=""/><Other/></Category>
    <Category name="A"/><Group><Category name="too deep"/></Group><Category name="B"/></r>)");
  ASSERT_TRUE(loadPedList());
  // With the file gone, the second load can only succeed from what was read before.
  std::filesystem::remove(cataloguePath);
  ASSERT_TRUE(loadPedList());
  ASSERT_THAT(pedListCategories, SizeIs(3));
  EXPECT_EQ(pedListCategories[0].name + pedListCategories[1].name + pedListCategories[2].name, "BAB");
  ASSERT_THAT(pedListCategories[0].entries, SizeIs(1));
  EXPECT_EQ(pedListCategories[0].entries[0].modelName, " x ");
}

TEST_F(CatalogueTest, AFailureIsReportedEveryTimeUntilTheFileIsMended) {
  const std::pair<const char*, const char*> cases[] = {
      {"<r><Category name='A'>", "Unable to load ped list XML file."},
      {"<r><Category/></r>", "A Category in PedList.xml has no 'name' attribute."},
      {"<r><Category name='A'><Ped caption='c'/></Category></r>", "A Ped in PedList.xml has no 'name' attribute."},
      {"<r><Category name='A'><Ped name='n'/></Category></r>", "A Ped in PedList.xml has no 'caption' attribute."},
  };
  for (const auto& [content, message] : cases) {
    putFile(cataloguePath, content);
    // The second call runs only because the first returned false, so both attempts fail and each
    // leaves its own message.
    EXPECT_FALSE(loadPedList() || loadPedList());
    EXPECT_THAT(takeFeed(), ElementsAre(error(message), error(message)));
  }
  putFile(cataloguePath, "<r/>");
  EXPECT_TRUE(loadPedList());
  EXPECT_THAT(pedListCategories, IsEmpty());
}

TEST_F(CatalogueTest, AddonPedsComeFromTheXmlFileWhenItNamesAny) {
  // Present only to be passed over: the XML file names peds, so the list must not be used.
  putFile(addonListPath, "from|list\n");
  // The first Name of an Item counts, with surrounding white space removed. Items without a name
  // are skipped, and a second InitDatas is not read, so y is missing.
  putFile(addonXmlPath,
          "<r><InitDatas><Item><Name>\n one </Name><Name>x</Name></Item><Item/><Item><Name/></Item>"
          "<Item><Name>two</Name></Item></InitDatas><InitDatas><Item><Name>y</Name></Item></InitDatas></r>");
  ASSERT_TRUE(loadAddonPeds());
  EXPECT_THAT(pedAddonNames, ElementsAre("one", "two"));
  EXPECT_EQ(pedAddonModels, pedAddonNames);
}

TEST_F(CatalogueTest, OtherwiseFromTheListUpToItsFirstShortLine) {
  putFile(addonXmlPath, "<r><InitDatas><Item/></InitDatas></r>");
  // A third field is dropped, a line without a bar serves as both name and model, and either side
  // of a bar may be empty. The one-character line x ends the list, so the line after it is not
  // read.
  putFile(addonListPath, "Hero|addon_hero\r\na|b|c\nboth \nend|\n|start\nx\r\nnot|read\n");
  ASSERT_TRUE(loadAddonPeds());
  EXPECT_THAT(pedAddonNames, ElementsAre("Hero", "a", "both ", "end", ""));
  EXPECT_THAT(pedAddonModels, ElementsAre("addon_hero", "b", "both ", "", "start"));
}

TEST_F(CatalogueTest, MissingAddonPedsAreReportedEveryTimeAndAnEmptyListOnce) {
  // The three failures are no documents folder, no file and an empty file. The empty file counts
  // as read, so the fourth call succeeds without a message.
  const std::optional<std::string> documents = std::exchange(world.documentsFolder, std::nullopt);
  EXPECT_FALSE(loadAddonPeds());
  world.documentsFolder = documents;
  EXPECT_FALSE(loadAddonPeds());
  putFile(addonListPath, "");
  EXPECT_FALSE(loadAddonPeds());
  EXPECT_TRUE(loadAddonPeds());
  EXPECT_THAT(takeFeed(), AllOf(SizeIs(3), Each(error("AddonPeds Not Found"))));
}
