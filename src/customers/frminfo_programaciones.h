#pragma once
#include "customers/frminfo.h"

class QDateEdit;
class QLineEdit;
class QTreeWidget;

// "Programacion de Ventas": the articles (or article types of a supplier) the customer is expected to
// buy, and under each its delivery dates and quantities. While one of its two dialogs is open, this
// window and the information window are disabled.
class frmInfo_Programaciones : public PanelInfo {
    Q_OBJECT
public:
    frmInfo_Programaciones(const QString& idCliente, QPointer<QWidget> info);

    // The selected line's key, 0 when there is none.
    qint64 lineaSeleccionada() const;
    void ListarLineas();
    void ListarFechas();

public slots:
    void AgregarArticulo();
    void EliminarArticulo();
    void AgregarFecha();
    void EliminarFecha();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void abrirDialogo(QWidget* dialogo);

    QPointer<QWidget> info_;
    QPointer<QWidget> dialogo_;
    QTreeWidget* lvData_ = nullptr;
    QTreeWidget* lvFechas_ = nullptr;
};

// "Agregar Articulos": finds candidates and adds the chosen one as a line.
class frmInfo_ProgramacionesArt : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmInfo_ProgramacionesArt(frmInfo_Programaciones* programacion);

public slots:
    void Buscar();
    void Agregar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<frmInfo_Programaciones> programacion_;
    QLineEdit* Consulta_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
};

// "Ingrese fecha de Entrega y Cantidad": a delivery date (not before the server's today) and a quantity.
class frmInfo_ProgramacionesFechas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmInfo_ProgramacionesFechas(frmInfo_Programaciones* programacion);

public slots:
    void Aceptar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<frmInfo_Programaciones> programacion_;
    QDateEdit* Fecha_ = nullptr;
    QLineEdit* Cantidad_ = nullptr;
};
