/*
 * Checks that stored records survive being decoded and encoded again, and that broken input is
 * refused. The sample table pairs a file with a function that reads it as one record type and
 * writes it back, so files of different types share one loop. The rewritten bytes are parsed as a
 * raw object graph, flattened to JSON and compared with a listing kept beside the samples. Later
 * tests feed in cut or altered bytes, where an empty result means refusal, and hand forged streams
 * straight to the graph reader, which has to throw.
 */
#include "core/records/record_format.h"

#include <nlohmann/json.hpp>
#include <random>

#include "core/records/total_cloud_saver.h"
#include "platform/nrbf/graph.h"
#include "platform/test_platform.h"

namespace pg {
namespace {

using nlohmann::json;

/// Reads the bytes as a record and writes that record again.
template <class Record>
std::optional<std::string> Rewrite(std::string_view bytes) {
  const auto record = RecordFormat<Record>::Decode(bytes);
  return record ? std::optional(RecordFormat<Record>::Encode(*record)) : std::nullopt;
}

struct Sample {
  std::string age;
  std::string file;
  // Also tells record types apart: two samples hold the same pointer exactly when they name the
  // same record type, as both flwst.sv rows do.
  std::optional<std::string> (*rewrite)(std::string_view);

  std::string Bytes() const { return ReadFile(SampleRecords() / age / file); }
};

const Sample kSamples[] = {
    {"current", "flwst.sv", Rewrite<FlowerStorageSaver>},
    {"current", "flwprc.sv", Rewrite<FlowerPriceSaver>},
    {"current", "flwque.sv", Rewrite<FlowerQueueSaver>},
    {"current", "dlqst.sv", Rewrite<DailyQuestDictionary>},
    {"current", "chvmntn.sv", Rewrite<AchievementDictionary>},
    {"current", "rwdspn.sv", Rewrite<RewardSpinList>},
    {"current", "dlvprg.sv", Rewrite<DeliveryLevel>},
    {"current", "frtprgs", Rewrite<FruitProgress>},
    {"current", "cctprgrs.sv", Rewrite<CactusSaver>},
    {"current", "mshrm.sv", Rewrite<MushroomProgress>},
    {"current", "vgtb.sv", Rewrite<VegetableSaver>},
    {"current", "cloud-record", Rewrite<TotalCloudSaver>},
    {"older", "flwst.sv", Rewrite<FlowerStorageSaver>},
    {"older", "flwprc.sv", Rewrite<FlowerPriceSaver>},
    {"older", "flwque.sv", Rewrite<FlowerQueueSaver>},
    {"older", "chvmnt.sv", Rewrite<AchievementDictionary>},
    {"older", "cctprgrs.sv", Rewrite<CactusSaver>},
};

/// A stream's contents in the form of the samples' listings.
struct Listing {
  nrbf::Graph graph;

  json operator()(auto number) const { return number; }
  json operator()(std::monostate) const { return nullptr; }
  json operator()(DateTime date) const {
    return {{"ticks", date.Ticks()}, {"kind", date.kind() == DateTime::Kind::Local ? "Local" : "Unspecified"}};
  }
  json operator()(nrbf::Reference reference) const { return std::visit(*this, graph.objects[reference.index]); }
  json operator()(const nrbf::Array& array) const {
    json result = json::array();
    for (const auto& value : array.values) result.push_back(std::visit(*this, value));
    return result;
  }
  json operator()(const nrbf::Instance& instance) const {
    json members = json::object();
    for (size_t i = 0; i < instance.values.size(); ++i) {
      members[instance.layout->members[i].name] = std::visit(*this, instance.values[i]);
    }
    // A list can keep spare slots behind its elements, so only the first _size entries count: four
    // slots with a _size of 2 give an array of two, which stands in for the whole object.
    if (members.contains("_items")) {
      const auto first = members["_items"].begin();
      return std::vector<json>(first, first + members["_size"].get<int>());
    }
    if (!members.contains("KeyValuePairs")) return members;
    // Starts as null and becomes an object at the first pair, so a dictionary without pairs is
    // listed as null, not as an empty object.
    json entries;
    for (const json& pair : members["KeyValuePairs"]) entries[pair["key"].get<std::string>()] = pair["value"];
    return entries;
  }
};

TEST(RecordFormat, EverySampleLoadsToItsListedContents) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.age + "/" + sample.file);
    json expected = json::parse(ReadFile(SampleRecords() / (sample.age + ".json")))[sample.file];
    // The older queue is listed as a bare array, but the rewritten record holds it in a
    // flowerQueue member, so the listing is wrapped to match. The older cactus record is likewise
    // expected to come out with a null openPot.
    if (sample.age == "older" && sample.file == "flwque.sv") expected = {{"flowerQueue", expected}};
    if (sample.age == "older" && sample.file == "cctprgrs.sv") expected["openPot"] = nullptr;

    const auto written = sample.rewrite(sample.Bytes());
    ASSERT_TRUE(written);
    const Listing listing{nrbf::ReadGraph(*written)};
    EXPECT_EQ(listing(listing.graph.root), expected);
    EXPECT_EQ(sample.rewrite(*written), written);
    if (sample.age == "current") {
      EXPECT_TRUE(written == sample.Bytes()) << "not the bytes that the standard serializer writes";
    }
  }
}

TEST(RecordFormat, TakesAnyLibraryNameButNoOtherType) {
  for (const Sample& sample : kSamples) {
    std::string bytes = sample.Bytes();
    // Both names have 10 characters, so length prefixes in the stream stay right, and the new name
    // does not contain the old one, so the loop ends.
    for (size_t at; (at = bytes.find("Petalgrove")) != std::string::npos;) bytes.replace(at, 10, "OtherGame1");
    for (const Sample& reader : kSamples) {
      EXPECT_EQ(reader.rewrite(bytes).has_value(), reader.rewrite == sample.rewrite)
          << sample.file << " read as " << reader.file;
    }
  }
}

TEST(RecordFormat, EmptyCollectionsSurvive) {
  EXPECT_TRUE(Rewrite<FlowerQueueSaver>(RecordFormat<FlowerQueueSaver>::Encode({})));
  EXPECT_TRUE(Rewrite<RewardSpinList>(RecordFormat<RewardSpinList>::Encode({})));
  EXPECT_TRUE(Rewrite<DailyQuestDictionary>(RecordFormat<DailyQuestDictionary>::Encode({})));
}

TEST(RecordFormat, EveryTruncationFails) {
  for (const Sample& sample : kSamples) {
    const std::string bytes = sample.Bytes();
    for (size_t size = 0; size < bytes.size(); ++size) {
      ASSERT_FALSE(sample.rewrite(bytes.substr(0, size))) << sample.file << " cut to " << size;
    }
  }
}

TEST(RecordFormat, DamagedBytesFailOrGiveARecordThatSurvives) {
  std::mt19937 random(1);
  for (const Sample& sample : kSamples) {
    const std::string sound = sample.Bytes();
    for (int round = 0; round < 300; ++round) {
      std::string bytes = sound;
      // Rounds go through one, two and three hits in turn. A hit may write the value that was
      // already there, so a successful read is allowed.
      for (int hit = 0; hit <= round % 3; ++hit) bytes[random() % bytes.size()] = static_cast<char>(random());
      if (const auto written = sample.rewrite(bytes)) {
        ASSERT_EQ(sample.rewrite(*written), written) << sample.file << " round " << round;
      }
    }
  }
}

TEST(RecordFormat, HostileStreamsFailWithoutExhaustingMemoryOrStack) {
  const auto int32 = [](int32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
  const std::string header = '\0' + int32(1) + int32(-1) + int32(1) + int32(0);
  std::string nested;
  // Each array holds one element, the next array, 99,999 levels deep at nine bytes a level. A
  // reader that recursed per level could run out of stack on less than 1 MB of input.
  for (int id = 1; id < 100'000; ++id) nested += '\x10' + int32(id) + int32(1);
  // The counts claim far more than the bytes hold: INT32_MAX four-byte integers are about 8 GB,
  // claimed by a stream of 28 bytes. The text's length is stored seven bits to a byte, low bits
  // first, so four 0xff bytes and 0x07 give 28 + 3 one bits, again INT32_MAX.
  const std::string bodies[] = {
      '\x0f' + int32(1) + int32(INT32_MAX) + '\x08',                     // a huge int array
      '\x10' + int32(1) + int32(INT32_MAX) + '\x0e' + int32(INT32_MAX),  // a huge run of nulls
      '\x06' + int32(1) + "\xff\xff\xff\xff\x07",                        // a huge text
      '\x10' + int32(1) + int32(1) + '\x09' + int32(2),                  // a reference to nothing
      nested,
  };
  for (const std::string& body : bodies) EXPECT_THROW(nrbf::ReadGraph(header + body + '\x0b'), nrbf::FormatError);
}

}  // namespace
}  // namespace pg
