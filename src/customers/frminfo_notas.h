#pragma once
#include "customers/frminfo.h"

class QPlainTextEdit;
class QPushButton;

// "Notas Cliente": the notes users left about the customer; a new one in capitals, a deletion with
// the VX04 right and a reason. Showing a stored note always leaves writing, so a shown note is never
// stored again as a new one.
class frmInfo_Notas : public PanelInfo {
    Q_OBJECT
public:
    explicit frmInfo_Notas(const QString& idCliente);
    bool viendo() const { return viendo_; }

public slots:
    void Nuevo();
    void Grabar();
    void Eliminar();

protected:
    // The note box: read only while a stored note shows, capitals while writing a new one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refrescar();
    void MostrarNota();

    ui::Lista<customers::info::Nota> lvData_;
    QPlainTextEdit* Nota_ = nullptr;
    QPushButton* cNuevo_ = nullptr;
    QPushButton* cGrabar_ = nullptr;
    bool viendo_ = false;
};
