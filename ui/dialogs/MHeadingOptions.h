// "Modify Heading": edits a copy of the document's heading, shown live in a
// preview; the caller gives the copy to the document after OK.
#pragma once

#include "document/MHeading.h"
#include "forms/DvForm.h"
#include "ui/views/DvButtonBox.h"
#include "ui/views/MFixedSizeDialog.h"

class MDocument;
class MHeadingWidget;

class MHeadingOptions : public MFixedSizeDialog, public DvFormHost
{
    Q_OBJECT

public:
    MHeadingOptions(MDocument* document, QWidget* parent = nullptr);
    ~MHeadingOptions() override;

    void dvWidgetChanged(DvWidget* node, bool changed) override;
    MHeadingWidget* dvPreview() const { return m_preview; }

    MHeading heading;

    DvForm m_form;
    DvButtonBox m_buttonBox{QStringLiteral("buttonBox")};
    DvLineEdit* m_title1 = nullptr;
    DvLineEdit* m_title2 = nullptr;
    DvCheckBox* m_showName = nullptr;
    DvLineEdit* m_nameLabel = nullptr;
    DvCheckBox* m_showDate = nullptr;
    DvLineEdit* m_dateLabel = nullptr;
    DvCheckBox* m_showPeriod = nullptr;
    DvLineEdit* m_periodLabel = nullptr;
    DvCheckBox* m_showAdditional = nullptr;
    DvLineEdit* m_additionalLabel = nullptr;
    DvSpinBox* m_version = nullptr;
    DvCheckBox* m_showVersion = nullptr;

public slots:
    void on_title1_textChanged(QString const& text);
    void on_title2_textChanged(QString const& text);
    void on_nameLabel_textChanged(QString const& text);
    void on_dateLabel_textChanged(QString const& text);
    void on_periodLabel_textChanged(QString const& text);
    void on_additionalLabel_textChanged(QString const& text);
    void on_version_valueChanged(int value);
    void on_showName_toggled(bool on);
    void on_showDate_toggled(bool on);
    void on_showPeriod_toggled(bool on);
    void on_showAdditional_toggled(bool on);
    void on_showVersion_toggled(bool on);

private:
    void buildForm();
    void buildWidgets();
    void changed();

    MHeadingWidget* m_preview = nullptr;
};
