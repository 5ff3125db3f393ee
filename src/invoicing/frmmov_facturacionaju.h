#pragma once
#include "invoicing/frmmov_facturacionaju_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLabel;
class QLineEdit;

// "Reasignacion de entregas": moves part or all of one order line of the invoicing queue to another
// warehouse and batch. Opened by F10 in the invoicing window with the line; the opener waits, disabled.
class frmMov_FacturacionAju : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idTabla = 0;
        QString idArticulo, descripcion, presentacion;
        QString cantidad;   // as the queue shows it
        QString lote, bodega;
    };
    static frmMov_FacturacionAju* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_FacturacionAju(const Apertura& apertura);

public slots:
    void CargarLotes();
    void Grabar();

protected:
    void alAbrir() override { activar(); }
    void alReactivar() override { activar(); }
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void activar();

    Apertura apertura_;
    QLabel* Cantidad_ = nullptr;
    ui::Lista<frmMov_FacturacionAjuLogica::Lote> lvLotes_;
    QLineEdit* NCantidad_ = nullptr;
};
