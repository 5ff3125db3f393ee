-- One customer as the customer window shows it: codes with their names, audit as stored.
CREATE OR REPLACE FUNCTION xopgetclientesi_b(p_idcliente text)
RETURNS TABLE ("Nombre" text, "Direccion" text, "Telefono" text, "Fax" text, "Nit" text, "Nif" text, "Mail" text,
               "Retenedor" smallint, "IdActividad" text, "Giro" text, "Vendedor" text, "VendedorN" text, "Pagos" text,
               "Financiero" text, "Juridico" text, "AgentePerceptor" text, "Excento" text, "Distribuidor" text,
               "General" text, "Contacto" text, "Autoriza" smallint, "Limite" numeric, "Dias" integer, "Gracia" integer,
               "MaxD" numeric, "IdSegmento" integer, "Segmento" text, "IdCanal" integer, "Canal" text, "Dia_Pago" text,
               "DetDesc" text, "Fel" smallint, "ROC" smallint, "FEIdTipoDocumento" text, "FETipoDocumento" text,
               "FENumeroDocumento" text, "CardCode" text, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c.nombre, c.direccion, c.telefono, c.fax, c.nit, c.nif, c.mail, c.retenedor, c.idactividad,
           coalesce(a.actividad, c.giro), c.idvendedor, v.nombre, c.pagos, c.financiero, c.juridico::text,
           c.agenteperceptor::text, c.excento::text, c.distribuidor::text, c.general, c.contacto, c.autoriza, c.limite,
           c.dias, c.gracia, c.maxd, c.idsegmentoventa, s.segmentoventa, c.idcanalventa, cv.canalventa, c.dia_pago,
           c.detdesc::text, c.fel, c.roc, c.feidtipodocumento, t.tipodocumento, c.fenumerodocumento, c.cardcode,
           c.idusuariocrea, c.fechacrea, c.idusuariomodifica, c.fechamodifica
      FROM clientes c
      JOIN vendedores v ON v.idvendedor = c.idvendedor
      LEFT JOIN fesv_actividades a ON a.idactividad = c.idactividad
      LEFT JOIN segmentoventa s ON s.idsegmentoventa = c.idsegmentoventa
      LEFT JOIN canalventa cv ON cv.idcanalventa = c.idcanalventa
      LEFT JOIN fe_tipos_documento t ON t.idtipodocumento = c.feidtipodocumento
     WHERE c.idcliente = p_idcliente;
END $$;
