// ITEXT: the inscription dialog, then its text's rows dragged into place as one and left in the
// drawing as host texts of the active drawing space. Cancel drops what the dialog changed.
#include "FormworkCommands.h"
#include "InscriptionBlock.h"
#include "InscriptionSettings.h"
#include "KOBAR_ItextDlg.h"
#include "KOBAR_ItextJig.h"
#include "TemporaryBlock.h"

#include "KOBAR_ArxService.h"

void inscriptionCommand(KOBAR_ArxService& service)
{
    if (service.getLayerId(service.getStrData(kItextLayer)).isNull())
        service.setData(kItextLayer, service.getLayerName(kItextProgramLayer));
    if (service.getStyleId(service.getStrData(kItextStyle)).isNull())
        service.setData(kItextStyle, service.getStyleName(kItextProgramStyle));
    if (!runItextDlg(service)) {
        service.loadDwgData();
        return;
    }
    if (service.getStrData(kItextLastText).IsEmpty())
        return;
    const AcDbObjectId blockId = getEmptyTempBlock();
    AcGePoint3d point;
    double angle = 0.0;
    if (blockId.isNull() || !buildItextBlock(service, blockId) || !dragItextBlock(service, blockId, point, angle))
        return;
    insertItextBlock(service, blockId, point, angle);
}
