#pragma once
#include "pos/frmmov_posretailartdata_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QTreeWidget;
class frmMov_POSRetail;

// "Ingrese cantidad y precio": one line of the retail counter's sale. Opened by the article search
// (`origen`) with the values of the chosen presentation and stock row ("IdArticulo", "Descripcion",
// "Presentacion", "IdPresentacion", "Lote", "IdLote", "BODEGA", "IdBodega", "Disponible") and
// "Mostrador", the counter whose sale (series, number, lock code, payment type) it writes into. The
// candidates are read again at every activation; a saved line closes it and the search takes the focus.
class frmMov_POSRetailArtData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_POSRetailArtData(const shell::ArgumentosVentana& argumentos = {});

    void CargarPrecios();
    // True when the line was stored (and the window closes).
    bool GrabarLinea();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const frmMov_POSRetailArtDataLogica::Candidato* elegido() const;
    void tomarPrecio();
    void cerrarLuego();

    QPointer<frmMov_POSRetail> mostrador_;
    frmMov_POSRetailArtDataLogica::Origen origen_;
    QList<frmMov_POSRetailArtDataLogica::Candidato> candidatos_;
    QString moneda_;
    QTreeWidget* lvPrecios_ = nullptr;
    QLineEdit* Cantidad_ = nullptr;
    QLineEdit* Precio_ = nullptr;
    bool mostrada_ = false;
    bool cerrando_ = false;
};
