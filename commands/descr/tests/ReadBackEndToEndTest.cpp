// A drawing reads back exactly what the session held: a drawing with every kind of position,
// placement, distribution, marker, label, schedule and mesh, drawn through the commands, is edited
// step by step, and after each step the drawing read from the file is the one the session saved,
// and saving it again writes the same bytes.
#include "DescrSessionTest.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

std::wstring wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

class ReadBackEndToEndTest : public DescrSessionTest {
protected:
    std::wstring handleOf(const char* className, size_t index = 0) const
    {
        const std::vector<FiledObject> found = objects(className);
        return index < found.size() ? wide(found[index].handle) : L"none";
    }
    std::wstring lastOf(const char* className) const
    {
        const std::vector<FiledObject> found = objects(className);
        return found.empty() ? L"none" : wide(found.back().handle);
    }
    // The segment label of a position (in drawing order) of a segment.
    std::wstring segmentLabel(size_t position, size_t segment) const
    {
        const std::vector<FiledObject> shapes = objects("QZTRPosHeraus");
        if (position >= shapes.size())
            return L"none";
        const ShapeRecord shape(shapes[position]);
        return segment < shape.segmentLabels.size() ? wide(shape.segmentLabels[segment]) : L"none";
    }

    // The ids the mesh container lists, in its order.
    std::vector<std::string> listedMeshes() const
    {
        std::vector<std::string> listed;
        const FiledObject container = objects("QZTRMatteContainer").at(0);
        for (const std::string& value : container.values)
            if (value.rfind("SoftPointerId ", 0) == 0)
                listed.push_back(pointedHandle(value));
        return listed;
    }
    // What the mesh list shows: its rows, sums and total as the test command prints them.
    std::wstring meshListRows(const std::wstring& list)
    {
        const size_t from = text().size();
        EXPECT_TRUE(run(L"TESTMESHLISTROWS\nhandle " + list + L"\n")) << session->error();
        return text().substr(from);
    }

    std::string fileBytes(const std::string& name) const
    {
        std::ifstream in(folder.root() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Saves, reads the file again and saves once more: the drawing read is the one the session
    // held once saved (a save may bring schedules up to date), and the second file is the first.
    ::testing::AssertionResult readsBack(const std::string& step)
    {
        const std::string saved = step + "-saved";
        if (!run(L"SAVEAS\n" + drawingFile(saved.c_str()) + L"\n"))
            return ::testing::AssertionFailure() << "not saved: " << session->error();
        const std::string held = dump();
        const int asked = count(L"Save changes to ");
        if (!run(L"CLOSE\n.open " + drawingFile((saved + ".kdw").c_str()) + L"\n") || count(L"Save changes to ") != asked)
            return ::testing::AssertionFailure() << "not read again: " << session->error();
        if (const std::string changed = changedSince(held); !changed.empty())
            return ::testing::AssertionFailure() << "read back otherwise: " << changed;
        const std::string again = step + "-again";
        if (!run(L"SAVEAS\n" + drawingFile(again.c_str()) + L"\n"))
            return ::testing::AssertionFailure() << "not saved again: " << session->error();
        if (fileBytes(saved + ".kdw") != fileBytes(again + ".kdw"))
            return ::testing::AssertionFailure() << "saved again, the file differs";
        return ::testing::AssertionSuccess();
    }

    // Every kind of position, placement, distribution, marker and label, two schedules, meshes
    // with their marker and list. The drawing is in centimetres; each kind has a row of its own.
    void drawEveryKind()
    {
        // Positions: a straight bar, a stirrup with hooks, a bar with an arc, a circle bar, a bar
        // along three edges, a running-metre bar and two special shapes.
        ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"
                        L"PLINE\n0,2000\n1000,2000\n1000,2500\n0,2500\nClose\n"
                        L"_POSMAIN\npick 500,2000\ndialog 110\nok\n2000,2000\n2500,1800\n\n"
                        L"PLINE\n0,4000\n600,4000\nArc\n600,4400\nLine\n0,4400\n\n"
                        L"_POSMAIN\npick 300,4000\ndialog 110\nok\n2000,4000\n2600,3800\n\n"
                        L"CIRCLE\n500,6500\n300\n_POSMAIN\npick 800,6500\ndialog 110\nok\n2000,6500\n2600,6000\n\n"
                        L"PLINE\n0,8000\n1000,8000\n1000,8600\n0,8600\nClose\n"
                        L"_NEWFORM\npick 0,8300\n\npick 500,8600\n\npick 1000,8300\n\n\n"
                        L"dialog 115\nok\ndialog 115\nok\ndialog 110\nok\n2000,8000\n2600,7800\n\n"
                        L"LINE\n0,10000\n3000,10000\n\n_POSMAIN\npick 1500,10000\ndialog 110\nok\n0,10500\n1200,10600\n\n"
                        L"_POSSPECIAL\ndialog 118\nclick 280\nok\ndialog 119\nok\n300,12000\n300,11800\n\n"
                        L"_POSSPECIAL\ndialog 118\nclick 281\nok\ndialog 120\nok\n1500,12000\n1500,11800\n\n"))
            << session->error() << text();
        ASSERT_TRUE(run(L"_RUNNINGMETER\nhandle " + segmentLabel(5, 2) +
                        L"\ndialog 113\nchoose 250 1200\nset 301 50\nset 302 10\nok\n"
                        L"_VARIANTLENGTH\nhandle " + segmentLabel(2, 2) +
                        L"\n0,5500\ndialog 111\nset 300 100\nset 301 200\nok\n"))
            << session->error() << text();

        // Distributions of position 1 along a line, in straight and arc sections, as a single
        // section bar, at straight and arc edges and in a free grid; placed bars of a position and
        // of a special shape.
        const std::wstring bar = L"handle " + segmentLabel(0, 2) + L"\n";
        ASSERT_TRUE(run(L"LINE\n0,14000\n0,15000\n\n_POSBARSINGLE\npick 0,14500\n100,14500\ndialog 114\nchoose 249 1\nok\n"
                        L"LINE\n0,16000\n1000,16000\n\n_POSCUTMULTI\npick 500,16000\n\n\n500,15900\ndialog 113\n"
                        L"choose 249 1\nok\n"
                        L"ARC\n2100,16000\n2070.7107,16070.7107\n2000,16100\n"
                        L"_POSCUTMULTI\npick 2070.7107,16070.7107\n\n\n2010,16010\ndialog 113\nchoose 249 1\nok\n"
                        L"_POSCUTSINGLE\n_R\n300,17000\ndialog 112\nok\n"
                        L"LINE\n0,18000\n1000,18000\n\n_POSBORDER\npick 500,18000\n\n\n500,18050\n" +
                        bar + L"dialog 110\nok\nARC\n2100,18000\n2000,18100\n1900,18000\n"
                        L"_POSBORDER\npick 2000,18100\n2000,18500\n\n2000,18050\n" +
                        bar + L"dialog 110\nok\n_POSRASTERFREE\n0,20000\n1000,20000\n" + bar +
                        L"dialog 117\nok\n_POSPLACED\npick 2500,2000\n2000,2000\n4000,2000\n"
                        L"_POSPLACED\nhandle " + handleOf("QZTRDivHeraus") + L"\ndialog 116\nclick 233\nok\n2000,12000\n"))
            << session->error() << text();

        // A marker with its label on each: dashes on placed bars and on the line distribution,
        // combs, spiders, a single spider and a line marker; free markers; a free label and a
        // label linked to it.
        ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n_Horizontal\n500,-300\n"
                        L"_DESCREDIT\nlast\ndialog 110\nset 218 2\nset 217 2\nok\n"
                        L"_MARKDASH\nhandle " + handleOf("QZTRAusLinie") + L"\n_Horizontal\n-300,14500\n"
                        L"_MARKCOMB\nhandle " + handleOf("QZTRAusSchnittLinear") + L"\n500,15500\n"
                        L"_MARKSPIDER\nhandle " + handleOf("QZTRAusSchnittRadial") + L"\n2000,15500\n"
                        L"_MARKSPIDER\nhandle " + handleOf("QZTRAusSchnittSingle") + L"\n600,17300\n"
                        L"_MARKCOMB\nhandle " + handleOf("QZTRAusRandLinear") + L"\n500,18300\n"
                        L"_MARKSPIDER\nhandle " + handleOf("QZTRAusRandRadial") + L"\n2000,18700\n"
                        L"_MARKLINE\nhandle " + handleOf("QZTRAusRasterFrei") + L"\n500,20300\n"
                        L"_MARKDASH\nhandle " + handleOf("QZTRDivVerlegt") + L"\n_Horizontal\n2000,11500\n"
                        L"_MARKDASH\nhandle " + lastOf("QZTRPosVerlegt") + L"\n_Horizontal\n4500,1700\n"
                        L"_MARKLINERI\n100,22000\n_MARKLINELE\n200,22000\n_MARKCIRCLE\n300,22000\n"
                        L"_DESCRPLACED\n_Free\ndialog 111\nchoose 238 3\nok\n-1000,4000\n"
                        L"_DESCREDIT\nlast\ndialog 110\nset 218 4\nset 217 4\nok\n"))
            << session->error() << text();
        ASSERT_TRUE(run(L"_DESCRPLACED\n_Linked\nhandle " + lastOf("QZTRBezVerlegt") + L"\ndialog 111\nok\n-1000,3500\n"))
            << session->error() << text();

        // A bending schedule, a bar list, three meshes with a marker and their list.
        ASSERT_TRUE(run(L"TESTBENDINGLIST\n6000,0\nTESTBARLIST\n9000,0\n"
                        L"TESTMESH\nAB\n60\n6000\n2400\n1\n3.02\n6000,-5000\n"
                        L"TESTMESH\nAQ\n60\n6000\n2400\n2\n2.5\n6000,-3000\n"
                        L"TESTMESH\nAB\n80\n5000\n2000\n1\n4.1\n6000,-1000\n"))
            << session->error() << text();
        ASSERT_TRUE(run(L"TESTMESHMARK\nhandle " + handleOf("QZTRMatte") + L"\n6500,-4000\n6200,-4500\n"
                        L"TESTMESHLIST\n12000,0\n"))
            << session->error() << text();
    }
};

TEST_F(ReadBackEndToEndTest, EveryEditReadsBackAsTheSessionHeldIt)
{
    startDescrAndPlace();
    drawEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* kind : {"QZTRPosLaufmeter", "QZTRDeltaListe", "QZTRDivVerlegt", "QZTRAusLinie",
                             "QZTRAusSchnittLinear", "QZTRAusSchnittRadial", "QZTRAusSchnittSingle",
                             "QZTRAusRandLinear", "QZTRAusRandRadial", "QZTRAusRasterFrei", "QZTRMarkStrich",
                             "QZTRMarkKamm", "QZTRMarkSpinne", "QZTRMarkSpinneSingle", "QZTRMarkLinie",
                             "QZTRMarkFrei", "QZTRBiegeListe", "QZTRStabListe", "QZTRMatteMark", "QZTRMatteListe"})
        EXPECT_FALSE(objects(kind).empty()) << kind << "\n" << text();
    EXPECT_TRUE(readsBack("drawn"));

    struct Edit {
        const char* name;
        std::function<std::wstring()> script;
    };
    const std::vector<Edit> edits = {
        {"first-hook", [] { return L"_HOOK\npick 200,500\ndialog 112\nclick 204\nok\n"; }},
        {"second-hook", [] { return L"_HOOK\npick 900,500\ndialog 112\nclick 205\nok\n"; }},
        {"changed", [] { return L"_CHANGEPOS\npick 200,500\ndialog 110\nchoose 271 16\nok\n"; }},
        {"bar-stretched", [] { return L"STRETCH\ncrossing 900,-10 1100,10\n\n0,0\n200,0\n"; }},
        {"edge-stretched", [] { return L"STRETCH\ncrossing 900,17990 1100,18010\n\n0,0\n100,0\n"; }},
        {"mesh-stretched", [] { return L"STRETCH\ncrossing 5990,-5010 6010,-4770\n\n0,0\n50,0\n"; }},
        {"copied", [] { return L"COPY\nwindow -100,-1000 1300,100\n\n0,0\n0,30000\n\n"; }},
        {"meshes-mirrored", [] { return L"MIRROR\nwindow 5000,-6000 13000,-500\n\n0,0\n1000,600\nN\n"; }},
        {"erased-and-back", [this] { return L"ERASE\nhandles " + handleOf("QZTRPosHeraus") + L"\n\nU\n"; }},
        {"section-erased", [this] { return L"ERASE\nhandles " + handleOf("QZTRAusSchnittLinear") + L"\n\n"; }},
        {"grip-stretched", [] { return L"GRIP_STRETCH\npick 200,500\ngrip 1\n300,800\n"; }},
        {"quick-saved", [] { return L"QSAVE\n"; }},
        {"moved", [] { return L"MOVE\nall\n\n0,0\n100,50\n"; }},
        {"moved-down", [] { return L"MOVE\nall\n\n0,0\n0,0,-3\n"; }},
        {"rotated", [] { return L"ROTATE\nall\n\n0,0\n30\n"; }},
        {"mirrored", [] { return L"MIRROR\nall\n\n0,0\n1000,600\nY\n"; }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        ASSERT_TRUE(run(edit.script())) << session->error() << text();
        EXPECT_TRUE(readsBack(edit.name));
    }
}

// Three meshes mirrored with copies: each copy goes before the sheet it copies, as a new sheet goes
// before the equal ones listed, and the file gives back that order and the list that follows it.
TEST_F(ReadBackEndToEndTest, MirroredMeshCopiesKeepTheirPlaceThroughTheFile)
{
    startDescr();
    ASSERT_TRUE(run(L"TESTMESH\nAB\n60\n6000\n2400\n1\n3.02\n0,0\nTESTMESH\nAQ\n60\n6000\n2400\n2\n2.5\n0,500\n"
                    L"TESTMESH\nAB\n80\n5000\n2000\n1\n4.1\n0,1000\nTESTMESHLIST\n2000,0\n"
                    L"MIRROR\nwindow -100,-100 700,1300\n\n0,0\n1000,600\nN\n"))
        << session->error() << text();
    const std::vector<FiledObject> meshes = objects("QZTRMatte");
    ASSERT_EQ(meshes.size(), 6u) << text();
    // The originals AB 60, AQ 60, AB 80 first in the drawing, then their copies.
    const std::vector<std::string> sorted = {meshes[3].handle, meshes[0].handle, meshes[5].handle,
                                             meshes[2].handle, meshes[4].handle, meshes[1].handle};
    EXPECT_EQ(listedMeshes(), sorted);
    const std::wstring list = handleOf("QZTRMatteListe");
    const std::wstring rows = meshListRows(list);
    EXPECT_NE(rows.find(L"row 1 2 AB60"), std::wstring::npos) << rows;

    EXPECT_TRUE(readsBack("meshes"));
    EXPECT_EQ(listedMeshes(), sorted);
    EXPECT_EQ(meshListRows(list), rows);
}

} // namespace
