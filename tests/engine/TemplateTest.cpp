/*
 * Runs the template language from text to scene objects: loops, conditions, expressions, reusable
 * parts and error messages. The fixture first registers a small component and writes the palettes,
 * since the templates refer to both. A test then instantiates a snippet and looks at the names,
 * positions and colours of the objects that come out. Faulty snippets must throw an Error that
 * names the place, and leave no half-built objects in the scene.
 */
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using testing::HasSubstr;

// Keeps the colour its tag resolves to, which lets a test see which palette was in force at that
// place.
struct Paint : Component {
    void Read(const Element& element) { colour = element.Paint("colour"); }
    Colour colour;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest()
    {
        Templates::RegisterComponent<Paint>("paint");
        // Day and night define the same name differently, so the colour found for main tells which
        // of the two was used. White is in the common palette and can be mixed with either.
        WriteAsset("palettes.xml", R"(<palettes>
            <palette name="common" white="#FFFFFF"/>
            <palette name="day" main="#FF0000"/>
            <palette name="night" main="#0000FF"/>
        </palettes>)");
    }

    // Joins the names in child order, so one comparison covers the number, the order and the
    // naming of the children.
    static std::string ChildNames(const SceneObject& object)
    {
        std::string names;
        for (const SceneObject* child : object.Children())
            names += (names.empty() ? "" : "|") + child->Name();
        return names;
    }
};

TEST_F(TemplateTest, LoopsConditionsAndExpressionsExpand)
{
    // A grid counts x fastest, hence 00, 10, 01, 11. The last name in a loop's list takes all the
    // words that are left, so rest becomes 1 2. With w at 4, h is -0.5 + 6 = 5.5. A doubled $ or
    // opening brace stands for the character itself, and item still finds a word when its index is
    // past the end.
    const std::pair<const char*, const char*> cases[] = {
        {R"x(<repeat count="3" from="1"><object name="Car ($i)"/></repeat>)x", "Car (1)|Car (2)|Car (3)"},
        {R"x(<repeat grid="2 2 1"><object name="$ix$iy"/></repeat>)x", "00|10|01|11"},
        {R"x(<for as="n rest" in="a 1 2; b 3"><object name="$n=$rest"/></for>)x", "a=1 2|b=3"},
        {R"x(<let w="4" h="{-w/8 + 2*3}"/><object name="{h} $$ {{0} {item('x y', 3)}"/>)x", "5.5 $ {0} y"},
        {R"x(<for as="n" in="1 2 3"><if test="n lt 2"><object name="low"/></if>
             <else if="n == 2 and not 0"><object name="mid"/></else><else><object name="high"/></else></for>)x",
         "low|mid|high"},
    };
    // The snippet is passed as an argument and not as the format, so its own braces reach the
    // template parser untouched.
    for (const auto& [content, names] : cases)
        EXPECT_EQ(ChildNames(Instantiate(fmt::format("<object>{}</object>", content))), names) << content;
}

TEST_F(TemplateTest, PartsTakeArgumentsSlotsPlacementAndThePaletteOfTheirUse)
{
    WriteAsset("kit.xml", R"x(<parts>
        <define tag="lamp" tone="main"><object name="lamp" at="1 0 0"><paint colour="$tone"/></object></define>
        <define tag="frame"><object name="unnamed" inherit="true"><slot name="top"/><object name="edge"/><slot/></object></define>
    </parts>)x");
    const SceneObject& root = Instantiate(R"x(<template title="Shop"><import template="kit"/>
        <frame name="$title">
            <lamp at="2 0 5" mirror="x" palette="night"/>
            <lamp tone="mix(main, white, 0.5)"/>
            <object name="$title plate" slot="top"/>
        </frame>
    </template>)x");

    EXPECT_EQ(root.Name(), "Shop");
    // The plate comes first because it asks for the top slot, although it is written last. The
    // other children fill the unnamed slot behind the edge, and the mirrored lamp counts twice.
    EXPECT_EQ(ChildNames(root), "Shop plate|edge|lamp|lamp|lamp");
    // The place given at the use is added to the one inside the definition: 2 + 1 across and 5
    // deep. The mirrored copy stands at -3 but still faces forward.
    EXPECT_THAT(root.Child(2).Position(), IsNear(Vec3(3, 0, 5), 1e-5f));
    EXPECT_THAT(root.Child(3).Position(), IsNear(Vec3(-3, 0, 5), 1e-5f));
    EXPECT_THAT(root.Child(3).Forward(), IsNear(Axis::Forward, 1e-5f));
    EXPECT_EQ(root.Child(3).Require<Paint>().colour, Colour::Hex(0x0000FF));
    // Without a palette of its own the lamp takes main from day, and red mixed half and half with
    // white is 1, 0.5, 0.5.
    EXPECT_EQ(root.Child(4).Require<Paint>().colour, (Colour{1, 0.5f, 0.5f}));
}

TEST_F(TemplateTest, MistakesNameTheirFileAndLineAndLeaveNothingBehind)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<object></objet>)", "mismatch"},
        {R"(<objet/>)", "no such tag"},
        {R"(<object nmae="a"/>)", "nmae"},
        {R"(<object at="1 2"/>)", "takes 3"},
        {R"(<object at="{1/0}"/>)", "not a number"},
        {R"(<object name="$nothing"/>)", "nothing"},
        {R"(<paint colour="mauve"/>)", "mauve"},
        {R"(<include template="absent"/>)", "absent"},
        {R"(<define tag="loop"><loop/></define><loop/>)", "includes itself"},
        {R"(<define tag="part"/><part size="2"/>)", "no parameter size"},
    };
    for (const auto& [content, problem] : cases) {
        // The two newlines put the snippet on the third line, where each message has to place the
        // mistake.
        const std::string text = fmt::format("<template>\n\n{}\n</template>", content);
        EXPECT_THAT([&] { Instantiate(text); },
                    testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr(".xml:3:"), HasSubstr(problem))));
    }
    // Objects under construction belong to the workshop. It must be empty after all these
    // failures, or abandoned parts would pile up there.
    EXPECT_EQ(Scene::Instance().Workshop().ChildCount(), 0);
}

} // namespace
} // namespace tide
