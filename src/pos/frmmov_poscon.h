#pragma once
#include "ui/consulta.h"

class QLineEdit;
class QTreeWidget;

// "Consulta de Clientes Mostrador": finds a counter customer by part of the name or tax number and
// hands the chosen row (the 17 columns of frmMov_POSConLogica::Titulos) to the caller's alElegir,
// which writes its own customer block. The caller is disabled while it is open.
class frmMov_POSCon : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit frmMov_POSCon(ui::ProtocoloConsulta protocolo);
    static frmMov_POSCon* Mostrar(ui::ProtocoloConsulta protocolo);

    void Buscar();
    void Elegir();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // CCF and FEDocumentos, read when the look-up is shown.
    void leerAjustes();

    ui::ProtocoloConsulta p_;
    bool ccf_ = false;
    bool feDocumentos_ = false;
    QLineEdit* tConsulta_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
};
