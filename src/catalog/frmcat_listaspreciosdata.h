#pragma once
#include "ui/ventanadatos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The header of a price list ("Listados de Precios"): new, or the list named. A save announces the list
// (`grabado`) and closes.
class frmCat_ListasPreciosData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = true;
        qint64 idListaPrecios = 0;
    };
    static frmCat_ListasPreciosData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosData(const Apertura& apertura);

    void Grabar();

protected:
    void alAbrir() override;

private:
    void construir();
    void cargar();

    bool nuevo_;
    qint64 id_ = 0;
    QLineEdit* IdListaPrecios_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QComboBox* IdMoneda_ = nullptr;
    QCheckBox* chkActiva_ = nullptr;
    QCheckBox* chkTodos_ = nullptr;
    QCheckBox* chkOnLine_ = nullptr;
    QCheckBox* chkIVA_ = nullptr;
    QLabel* lGenerado_ = nullptr;
    QLabel* lModificado_ = nullptr;
};
