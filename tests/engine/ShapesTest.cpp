/*
 * Builds meshes and object placements from short XML snippets and judges them by measurement
 * instead of by lists of vertices. MeshOf instantiates one shape and takes the mesh of its
 * MeshRenderer. ForEachTriangle turns the chunked indices of such a mesh back into corners, from
 * which Volume and the single tests work out volume, colour, bounds or shore distance. Copies does
 * the same job for tags that repeat their content, and returns the positions of the children they
 * made. Distances that must hold between copies are then checked on those positions.
 */
#include "engine/geometry/MeshRenderer.h"
#include "engine/geometry/Outline.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Indices count from their chunk's firstVertex, so both are added before the lookup. The at()
// calls throw on an index outside the arrays, which turns a bad chunk into a failed test. The step
// of three relies on indexCount being a multiple of three; otherwise the last corners would be
// read from the indices that follow the chunk.
template <typename Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit)
{
    for (const MeshChunk& chunk : mesh.chunks)
        for (size_t i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; i += 3) {
            const auto corner = [&](size_t n) { return mesh.vertices.at(chunk.firstVertex + mesh.indices.at(i + n)); };
            visit(chunk, std::array{corner(0), corner(1), corner(2)});
        }
}

/// By the divergence theorem, so it is wrong if a face is missing, doubled or carries another's normal.
float Volume(const Mesh& mesh)
{
    float volume = 0;
    ForEachTriangle(mesh, [&](const MeshChunk&, const auto& v) {
        // The length of the cross product has no sign, so winding plays no part here; the
        // direction a face points comes from its stored normal alone.
        const float area = glm::length(glm::cross(v[1].position - v[0].position, v[2].position - v[0].position)) / 2;
        // Each face adds the pyramid between it and the centre of the mesh, a third of area times
        // height. For a cube of side 2, twelve triangles of area 2 at height 1 give 12 * 2 / 3 =
        // 8. A normal that points inwards makes its term negative. The third corner speaks for the
        // whole face, since corners can be shared by faces with different normals.
        volume += area * glm::dot(glm::normalize(v[2].Normal()), v[0].position - mesh.extent.Centre()) / 3;
    });
    return volume;
}

class Shapes : public EngineTest {
protected:
    SharedMesh MeshOf(const std::string& content)
    {
        return Instantiate("<object>" + content + "</object>").Require<MeshRenderer>().mesh;
    }

    /// Where the tag puts the copies of its content.
    std::vector<Vec3> Copies(const std::string& tag, const std::string& attributes, const std::string& more = "")
    {
        // The additional tags go in front of the empty object that is copied. Positions are read
        // from the direct children of the root, in the order in which the copies were made.
        std::vector<Vec3> places;
        const auto xml = fmt::format("<object><{0} {1}>{2}<object/></{0}></object>", tag, attributes, more);
        for (const SceneObject* copy : Instantiate(xml).Children())
            places.push_back(copy->Position());
        return places;
    }
};

TEST_F(Shapes, SolidsAreClosedFaceOutwardsAndSitWhereTheyShould)
{
    // The volumes can be worked out by hand. The bevelled box is a core of 8, six slabs of 4,
    // twelve edge prisms of 1 and eight corners of 1/6, together 45.33. The cylinder with four
    // sides has a square section of area 2, times 3. The strip of 15, left from a path of 20 after
    // cutting 2 and 3 off its ends, is 2 wide and 1 high. The negative scale mirrors its box,
    // whose normals must still point outwards for the volume to be positive.
    const struct {
        std::string shape;
        float volume;
        Vec3 min, max;
    } cases[] = {
        {"box size='2 4 6' bevel='0' at='1 1 0'", 48, {0, 1, -3}, {2, 5, 3}},
        {"box size='4' bevel='1'", 45.33f, {-2, 0, -2}, {2, 4, 2}},
        {"box size='2' bevel='0' rot='0 0 45' scale='-1 1 3'", 24, {-2.121f, -0.707f, -3}, {0.707f, 2.121f, 3}},
        {"cylinder r='1' h='3' sides='4' axis='x'", 6, {-1.5f, -1, -1}, {1.5f, 1, 1}},
        {"cone r='1' h='3' sides='4'", 2, {-1, 0, -1}, {1, 3, 1}},
        {"sphere r='2' squash='0.5' detail='3'", 16.2f, {-2, -1, -2}, {2, 1, 2}},
        {"dome r='1' sides='64'", 2.09f, {-1, 0, -1}, {1, 1, 1}},
        {"ring r='3' tube='1' sides='64'", 48.9f, {-4, -0.866f, -4}, {4, 0.866f, 4}},
        {"beam from='0 0 0' to='0 5 0' w='0.5' h='0.2'", 0.5f, {-0.25f, 0, -0.1f}, {0.25f, 5, 0.1f}},
        {"hull symmetric='true' points='1 0 0, 1 0 2, 1 3 0, 0.5 1 0.5, 1 0 1'", 6, {-1, 0, 0}, {1, 3, 2}},
        {"extrude outline='0 0, 0 3, 1 3, 1 1, 3 1, 3 0, 2 0' h='2'", 10, {0, 0, 0}, {3, 2, 3}},
        {"extrude axis='x' outline='0 0, 4 0, 0 3' h='2'", 12, {-1, 0, 0}, {1, 3, 4}},
        {"strip points='0 0 0, 0 0 10, 10 0 10' w='2' h='-1' from='2' to='-3'", 30, {-1, -1, 2}, {7, 0, 11}},
        {"strip size='10' w='2' h='1' offset='1 0'", 96, {-7, 0, -7}, {7, 1, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const SharedMesh mesh = MeshOf("<" + c.shape + " colour='#FFFFFF'/>");
        // The volume tolerance is a share of the expected value, 1.5 per cent, while the extents
        // are held to a fixed 0.02.
        EXPECT_NEAR(Volume(*mesh), c.volume, c.volume * 0.015f);
        EXPECT_THAT(mesh->extent.min, IsNear(c.min, 0.02f));
        EXPECT_THAT(mesh->extent.max, IsNear(c.max, 0.02f));
    }
}

TEST_F(Shapes, WallsTakeTheSideColourThoughTheyShareCornersWithTheTop)
{
    const SharedMesh mesh = MeshOf("<extrude size='8' radius='2' h='1' colour='#FF0000' side='#0000FF'/>");
    ForEachTriangle(*mesh, [](const MeshChunk&, const auto& v) {
        // The outline is extruded straight up, so the top and bottom triangles have three corners
        // at one height and a wall triangle does not.
        const bool wall = v[0].position.y != v[1].position.y || v[0].position.y != v[2].position.y;
        // Red and blue differ in the third channel: 0 for the lids, 255 for the walls. As with the
        // normal in Volume, the third corner decides for its face.
        EXPECT_EQ(v[2].colour[2], wall ? 255 : 0);
    });
}

TEST_F(Shapes, EqualMeshesAreSharedAcrossTemplates)
{
    // A group around the box and a size written out in full change the text but not the geometry,
    // so the mesh is the same one. A single step in the blue channel is enough for a different
    // one.
    const SharedMesh first = MeshOf("<box size='1' colour='#102030'/>");
    EXPECT_EQ(first, MeshOf("<group><box size='1 1 1' colour='#102030'/></group>"));
    EXPECT_NE(first, MeshOf("<box size='1' colour='#102031'/>"));
}

TEST_F(Shapes, SceneryIsCutIntoTightChunksThatFitTheirIndices)
{
    const SharedMesh mesh = MeshOf(R"(
        <scatter size='200' count='300'><sphere r='2' colour='#FFFFFF'/></scatter>
        <scatter size='2' at='8 0 8' count='900'><sphere r='2' colour='#FFFFFF'/></scatter>)");
    // Each sphere has 80 triangles. Spheres that overlap in the crowded scatter still count in
    // full, because each is a closed surface of its own and Volume adds them up separately.
    EXPECT_EQ(mesh->TriangleCount(), 1200 * 80);
    EXPECT_NEAR(Volume(*mesh), 1200 * 29.27f, 100);
    ForEachTriangle(*mesh, [](const MeshChunk& chunk, const auto& v) {
        // A failed ASSERT leaves only the lambda, so the walk goes on with the next triangle.
        ASSERT_LT(chunk.extent.Size().x, 25);
        // Clamping a point to a box leaves it unchanged exactly when it lies inside, so equality
        // means that the chunk's extent covers the corner.
        ASSERT_EQ(glm::clamp(v[0].position, chunk.extent.min, chunk.extent.max), v[0].position);
    });
}

TEST_F(Shapes, TheSeaKnowsItsDistanceFromTheShoreBetweenItsVertices)
{
    // These corners repeat the land outline in the XML below and must be changed together with it.
    const Outline land{{-20, -10}, {30, -10}, {30, 17}, {0, 40}};
    const SharedMesh mesh = MeshOf(R"(<sea rect='-200 -200 200 200' colour='#0000FF' shore='#00FFFF'>
        <land outline='-20 -10, 30 -10, 30 17, 0 40'/></sea>)");
    // The sea is 400 by 400, so an even grid of unit squares would need 320000 triangles. The
    // limit forces large triangles, which is why the distance has to be checked between the
    // vertices too.
    EXPECT_LT(mesh->TriangleCount(), 5000);
    ForEachTriangle(*mesh, [&](const MeshChunk&, const auto& v) {
        const Vec3 middle = (v[0].position + v[1].position + v[2].position) / 3.f;
        if (const float truth = SignedDistance(land, {middle.x, middle.z}); truth > 1 && truth < 60) {
            // The mean of the three corner values is what linear interpolation gives at the middle
            // of the triangle. The tolerance is tighter within 7 of the shore.
            EXPECT_NEAR((v[0].distance + v[1].distance + v[2].distance) / 3, truth, truth < 7 ? 0.25f : 0.5f);
        }
    });
}

TEST_F(Shapes, AlongStepsByDistanceAndDoesNotDoubleTheStartOfARing)
{
    const auto near = [](float x, float z) { return IsNear(Vec3(x, 0, z), 0.01f); };
    // The path is 19 long, so the copies stand at 1, 7, 13 and 19. The third lies 3 past the
    // corner at 10, and the end of the path itself still gets a copy.
    EXPECT_THAT(Copies("along", "points='0 0 0, 0 0 10, 9 0 10' gap='6' from='1'"),
                testing::ElementsAre(near(0, 1), near(0, 7), near(3, 10), near(9, 10)));
    // With fit, the gap of 4.5 becomes 5 so that the copies end exactly at 10. The one at 0 falls
    // to the avoided circle, and ground brings the height of 3 down to 0.
    EXPECT_THAT(Copies("along", "points='0 3 0, 0 3 10' gap='4.5' fit='true' ground='true'", "<avoid r='1'/>"),
                testing::ElementsAre(near(0, 5), near(0, 10)));
    // The closed square is 40 around, which makes 8 gaps of 5; a ninth copy would lie on the
    // first.
    EXPECT_EQ(Copies("along", "size='10' gap='5'").size(), 8u);
}

TEST_F(Shapes, ScatterKeepsItsDistancesAndIsTheSameEveryTime)
{
    const std::string area = "outline='0 0, 100 0, 0 100' count='60' gap='5' margin='2'";
    const std::string avoid = "<avoid points='20 0 -10, 20 0 110' margin='4'/><avoid r='10' at='50 0 20' margin='2'/>";
    const std::vector<Vec3> places = Copies("scatter", area, avoid);
    ASSERT_EQ(places.size(), 60u);
    EXPECT_EQ(places, Copies("scatter", area, avoid));
    for (const Vec3& place : places) {
        EXPECT_TRUE(place.x >= 2 && place.z >= 2 && place.x + place.z < 98);
        EXPECT_GE(std::abs(place.x - 20), 4);
        EXPECT_GT(glm::distance(place, Vec3(50, 0, 20)), 11.5f);
        // Each place finds itself at distance 0, so a count of one means that no other copy is
        // nearer than the gap.
        EXPECT_EQ(std::ranges::count_if(places, [&](Vec3 other) { return glm::distance(place, other) < 5; }), 1);
    }
}

TEST_F(Shapes, ABeltKeepsItsPlaceWhenItsSpeedChanges)
{
    auto& belt = Instantiate("<object><mesh scrollSpeed='3'/></object>").Require<MeshRenderer>();
    RunFrames(8, 0.25f);
    belt.SetScrollSpeed(-1);
    RunFrames(4, 0.25f);
    // Two seconds at 3 and one at -1 give 6 - 1 = 5. A scroll computed as the current speed times
    // the whole time would jump to -3.
    EXPECT_DOUBLE_EQ(belt.Scroll(), 5);
}

TEST_F(Shapes, MistakesAreReportedWithTheirLine)
{
    // MeshOf writes its opening tag on the first line, so the leading newline puts each faulty
    // shape on the second, where the message must place it.
    for (const std::string shape :
         {"box size='1 -1 1'", "cylinder r='1' h='1' sides='2'", "sphere r='1' detail='9'", "hull points='0 0 0, 1 1'",
          "flat outline='0 0, 1 1, 1 1'", "strip points='0 0 0' w='1'", "strip points='0 0, 1 1' w='1'",
          "along size='4' gap='0'", "box size='1' material='wool'"})
        EXPECT_THAT([&] { MeshOf("\n<" + shape + " colour='#FFFFFF'/>"); }, ThrowsMessage<Error>(HasSubstr(":2:")))
            << shape;
}

} // namespace
} // namespace tide
