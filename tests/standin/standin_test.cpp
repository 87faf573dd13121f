// The other tests rely on the stand-in to notice these.

#include "helpers/streaming.h"
#include "host/natives.h"
#include "support/fixture.h"

using StandinTest = PluginTest;

TEST_F(StandinTest, RefusesWhatWouldCrashOrFreezeTheGame) {
  constexpr std::uint64_t setPedAccuracy = 0x7AEFB85C1D49DEB6;
  // The accepted call comes first, so the three refusals after it can only stem from the changed
  // hash or the changed number of arguments.
  EXPECT_NO_THROW(invoke<void>(setPedAccuracy, 1, 2));
  EXPECT_THROW(invoke<void>(setPedAccuracy + 1, 1, 2), Fault);
  EXPECT_THROW(invoke<void>(setPedAccuracy, 1), Fault);
  EXPECT_THROW(invoke<void>(setPedAccuracy, 1, 2, 3), Fault);
  EXPECT_THROW(GET_HASH_KEY(nullptr), Fault);
  // Neither this model nor the crate's on the next line has been requested in this test.
  EXPECT_THROW(CREATE_PED(1, hashOf("a_c_cow"), 0, 0, 0, 0, true, true), Fault);
  EXPECT_THROW(CREATE_OBJECT(crateModel, 0, 0, 0, false, false, false), Fault);
  EXPECT_THROW(RequestModelAndWait(hashOf("no such model")), Fault);
}

TEST_F(StandinTest, RefusesAHandleFromBeforeALoadedSave) {
  // This has to be a copy: playerPed is a reference to the world's current handle, so after
  // loadSave() it already names the new ped.
  Ped before = playerPed;
  loadSave();
  EXPECT_NO_THROW(SET_PED_ACCURACY(playerPed, before));
  EXPECT_THROW(SET_PED_ACCURACY(before, 0), Fault);
  EXPECT_THROW(DELETE_PED(&before), Fault);
}

TEST_F(StandinTest, AWaitWithoutEndOnTheScriptsFiberFailsTheFrame) {
  open({"Player Settings", "Max Health"});
  EXPECT_THROW(runFor(30'000), Fault);
}

TEST_F(StandinTest, HashesLikeTheGame) { EXPECT_EQ(GET_HASH_KEY("WEAPON_PISTOL"), 0x1B06D571u); }
