#pragma once
#include "reports/frmrep_facturacion_logica.h"
#include "reports/ventanareporte.h"
#include "shell/registro.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace print::report {
class Report;
}

// "Reporte de Facturacion": the invoices of a date range, seller range, currency and series list in
// eighteen report types. "Imprimir" previews (or writes the workbook of types 11, 12 and 16, or opens
// the El Salvador backup window for 17 and 18); "Excel" copies the result into a workbook.
class frmRep_Facturacion : public reports::VentanaReporte {
    Q_OBJECT
public:
    explicit frmRep_Facturacion(const shell::ArgumentosVentana& argumentos = {});

    frmRep_FacturacionLogica::Criterios criterios() const;
    // The designer the last "Imprimir" filled (tests and the preview).
    std::shared_ptr<print::report::Report> ultimoDiseno() const { return ultimoDiseno_; }

public slots:
    void Imprimir();
    void Excel();

    bool ExportarGrillaExcel(int primeraColumna);
    bool ExportarDescuentosResumido();
    bool ExportarDescuentosDetallado();
    bool ExportarDteXls();

private:
    void construir();
    void cargar();
    void llenarDiseno(const frmRep_FacturacionLogica::Plan& plan, const frmRep_FacturacionLogica::Criterios& c);

    QLineEdit* fInicial_ = nullptr;
    QLineEdit* fFinal_ = nullptr;
    QLineEdit* vInicial_ = nullptr;
    QLineEdit* vFinal_ = nullptr;
    QLabel* vInicialN_ = nullptr;
    QLabel* vFinalN_ = nullptr;
    std::shared_ptr<print::report::Report> ultimoDiseno_;
};
