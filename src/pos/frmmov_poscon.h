#pragma once
#include "pos/frmmov_poscon_logica.h"
#include "ui/consulta.h"
#include "ui/ventanalista.h"

#include <memory>

class QLineEdit;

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

private:
    // CCF and FEDocumentos, read when the look-up is shown.
    void leerAjustes();

    ui::ProtocoloConsulta p_;
    frmMov_POSConLogica::Ajustes ajustes_;
    QLineEdit* tConsulta_ = nullptr;
    std::unique_ptr<ui::Lista<ui::Fila>> lvData_;
};
