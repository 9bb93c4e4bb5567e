INSERT INTO Charts (NewChartCode, ChartTitle) VALUES ('  .  01', 'PERSONAL EMOLUMENTS');
INSERT INTO Charts (NewChartCode, ChartTitle) VALUES ('118004070', 'WAGES AND SALARIES');
