// The General page's line-thickness preview: a small coordinate graph with
// a curve, drawn at the edited thickness.
#include "app/MGlobalObject.h"
#include "app/MPreferences.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "ui/preferences/MPreferencePages.h"
#include "ui/views/MPrintableWidget.h"

void MPreferencePageGeneral::updateThicknessPreviewWidget()
{
    if (!m_preview)
        return;
    // Pens already carry the stored factor; the ratio shows the edited one.
    double const stored = g.m_prefs.m_lineThickness;
    double const ratio = stored > 0 ? m_prefs->m_lineThickness / stored : m_prefs->m_lineThickness;

    auto* graph = new MGeometryGraph(-8, 8, 0, 8, 2880, 5760, 0, 1, 1, 0, CString(), 1, 1, 0);
    graph->addGraphElement(MExpression("e^(2/(1+xx))"), 0x00AA00, 0xFF0000, 1, 1, 1, 1, 0.01,
                           nullptr);
    graph->translateToQuadrant(4);
    graph->scaleThickness(ratio);

    if (g.useDarkTheme()) {
        graph->passDownColor(0x9B9B9B, nullptr, 0);
        for (char const* name : {"X-Axis Group", "Y-Axis Group"})
            if (auto* axis = dynamic_cast<MShape*>(graph->getElement(name, 1)))
                axis->passDownColor(0xFFFFFF, nullptr, 0);
        if (auto* curve = dynamic_cast<MShape*>(graph->getElement("Curve", 1)))
            curve->passDownColor(0x00AA00, nullptr, 0);
    }
    m_preview->setGeometryElement(graph);
}
