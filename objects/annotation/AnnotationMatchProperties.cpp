/*
 * Copies chosen groups of properties from one annotation to another of the same class. The four
 * copyProperties overrides go through copyGroups, which casts both entities, copies the layer,
 * linetype and text groups itself and calls two functions passed in for colour and dimension,
 * where the classes differ. The install function hangs one extension on each class descriptor, so
 * the annotation classes must be registered with the runtime before it runs.
 */
#include "AnnotationMatchProperties.h"

#include "HostInstallations.h"
#include "QZTRCoordPoint.h"
#include "QZTRHkote.h"
#include "QZTRHpoint.h"
#include "QZTRLtext.h"

#include <memory>

namespace {

// The groups in the order the host's extensions copy them; the colour and dimension groups are
// the class's own.
template <class T, class Colour, class Dimension>
void copyGroups(AcDbEntity* source, AcDbEntity* target, unsigned int flags, Colour copyColour, Dimension copyDimension)
{
    // The cast gives null for a null pointer and for an entity of another class, so a mixed pair
    // leaves the target unchanged.
    const T* from = T::cast(source);
    T* to = T::cast(target);
    if (from == nullptr || to == nullptr)
        return;
    // Each bit is tested by itself: one call can copy several groups, and a group whose bit is
    // clear keeps the target's values.
    if (flags & AcDbMatchProperties::kLayerFlag)
        to->setLayer(from->layerId());
    if (flags & AcDbMatchProperties::kColorFlag)
        copyColour(*from, *to);
    if (flags & AcDbMatchProperties::kLtypeFlag)
        to->setLinetype(from->linetypeId());
    if (flags & AcDbMatchProperties::kLtscaleFlag)
        to->setLinetypeScale(from->linetypeScale());
    if (flags & AcDbMatchProperties::kTextFlag) {
        to->setTextStyle(from->textStyle());
        to->setTextHeight(from->textHeight());
    }
    if (flags & AcDbMatchProperties::kDimensionFlag)
        copyDimension(*from, *to);
}

template <class T> void copyEntityColour(const T& from, T& to)
{
    to.setColor(from.color());
}

template <class T> void copySymbol(const T& from, T& to)
{
    to.setBlockTableRecord(from.blockTableRecord());
}

} // namespace

void KOBAR_MatchProp_Cpoint::copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const
{
    copyGroups<QZTRCoordPoint>(source, target, flags, copyEntityColour<QZTRCoordPoint>, copySymbol<QZTRCoordPoint>);
}

void KOBAR_MatchProp_Hpoint::copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const
{
    copyGroups<QZTRHpoint>(source, target, flags, copyEntityColour<QZTRHpoint>, copySymbol<QZTRHpoint>);
}

void KOBAR_MatchProp_Hkote::copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const
{
    // The entity's own colour is not copied here, because this class keeps separate colours for
    // mark and text.
    copyGroups<QZTRHkote>(
        source, target, flags,
        [](const QZTRHkote& from, QZTRHkote& to) {
            to.setKoteColor(from.koteColor());
            to.setTextColor(from.textColor());
        },
        [](const QZTRHkote& from, QZTRHkote& to) {
            // The text height belongs to the text group, so matching text alone leaves the symbol
            // and the number format as they were.
            to.setKoteType(from.koteType());
            to.setKoteHeight(from.koteHeight());
            to.setTextUnit(from.textUnit());
            to.setDimDec(from.dimDec());
            to.setSignPositiv(from.signPositiv());
            to.setSignZero(from.signZero());
            to.setShowUnit(from.showUnit());
            to.setDimZin(from.dimZin());
        });
}

void KOBAR_MatchProp_Ltext::copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const
{
    // The dimension function is empty: that bit is accepted and changes nothing.
    copyGroups<QZTRLtext>(
        source, target, flags,
        [](const QZTRLtext& from, QZTRLtext& to) {
            to.setTextColor(from.textColor());
            to.setLeadColor(from.leadColor());
        },
        [](const QZTRLtext&, QZTRLtext&) {});
}

void installAnnotationMatchProperties()
{
    // Ownership of each extension passes to the install call.
    installProtocolExtension(QZTRHkote::desc(), AcDbMatchProperties::desc(), std::make_unique<KOBAR_MatchProp_Hkote>());
    installProtocolExtension(QZTRHpoint::desc(), AcDbMatchProperties::desc(),
                             std::make_unique<KOBAR_MatchProp_Hpoint>());
    installProtocolExtension(QZTRCoordPoint::desc(), AcDbMatchProperties::desc(),
                             std::make_unique<KOBAR_MatchProp_Cpoint>());
    installProtocolExtension(QZTRLtext::desc(), AcDbMatchProperties::desc(), std::make_unique<KOBAR_MatchProp_Ltext>());
}
